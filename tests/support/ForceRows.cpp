#include "support/ForceRows.h"

#include <QVariant>

#include "app/Vektrano.h"
#include "platform/Color.h"
#include "platform/DesktopListBox.h"

void FillForces(Vektrano& w, const QList<QStringList>& forces) {
    DesktopListBox& list = *w.ListBox1();
    list.RemoveAllRows();
    for (const QStringList& force : forces) {
        list.AddRow({QStringLiteral("F%1").arg(list.RowCount() + 1), force.value(0), force.value(1),
                     QString()});
        const int row = list.LastAddedRowIndex();
        list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(220, 230, 240)));
        list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    }
    w.BerechneWerte();
}
