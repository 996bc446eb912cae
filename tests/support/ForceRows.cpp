// Force rows for tests: see ForceRows.h.
#include "support/ForceRows.h"

#include <QVariant>

#include "app/Vektrano.h"
#include "platform/listbox/DesktopListBox.h"

// The number is RowCount() + 1, taken before the row is added: a list with two rows gets "F3".
// Column 3 becomes the checkbox, columns 9 and 10 hold the positions, and the colour travels in
// the row tag.
void AddForceRow(DesktopListBox& list, const QString& force, const QString& angle, Color colour,
                 bool checked, const QString& x, const QString& y) {
    list.AddRow({QStringLiteral("F%1").arg(list.RowCount() + 1), force, angle, QString()});
    const int row = list.LastAddedRowIndex();
    list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    list.SetCellCheckBoxStateAt(row, 3,
                                checked ? DesktopListBox::CheckBoxStates::Checked
                                        : DesktopListBox::CheckBoxStates::Unchecked);
    list.SetCellTextAt(row, 9, x);
    list.SetCellTextAt(row, 10, y);
    list.SetRowTagAt(row, QVariant::fromValue(colour));
}

// value() yields an empty text for a missing force or angle; the recalculation runs once, after
// every row is in.
void FillForces(Vektrano& w, const QList<QStringList>& forces) {
    DesktopListBox& list = *w.ListBox1();
    list.RemoveAllRows();
    for (const QStringList& force : forces) {
        AddForceRow(list, force.value(0), force.value(1));
    }
    w.BerechneWerte();
}
