// The main window's force table: its columns on opening, adding, deleting and clearing
// forces, the row colours and the fitting of column widths (class in Vektrano.h).
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/Vektrano.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/Picture.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/RowColours.h"
#include "table/TextWidths.h"

namespace {

// The number of headers sets the column count, so the indexes used across the table (1 force, 2
// angle, 3 checkbox, 9 and 10 position) rest on this order.
const QStringList& columnHeaders() {
    // A function-local static, built on the first call and returned by reference afterwards.
    static const QStringList headers{QStringLiteral("Name"),
                                     QStringLiteral("Kraft [kN]"),
                                     QStringLiteral("Winkel [°]"),
                                     QStringLiteral("Referenzwinkel verwenden"),
                                     QStringLiteral("Referenzwinkel [°]"),
                                     QStringLiteral("cos α"),
                                     QStringLiteral("sin α"),
                                     QStringLiteral("Fx [kN]"),
                                     QStringLiteral("Fy [kN]"),
                                     QStringLiteral("Position X"),
                                     QStringLiteral("Position Y")};
    return headers;
}

}  // namespace

void Vektrano::ListBox1_Opening(DesktopListBox& list) {
    const QStringList& headers = columnHeaders();
    list.SetColumnCount(static_cast<int>(headers.size()));
    list.SetDefaultRowHeight(30);
    for (int column = 0; column < headers.size(); ++column) {
        list.SetHeaderAt(column, headers[column]);
    }
    // Column 0, the name, keeps the default alignment; every other column is right-aligned.
    for (int column = 1; column < headers.size(); ++column) {
        list.SetColumnAlignmentAt(column, DesktopListBox::Alignments::Right);
    }
    // The table may open already filled with a task picked at random from the task folder.
    ImportiereZufaelligeCSV(list);
}

void Vektrano::ErstelleKraftEinwirkend() {
    DesktopListBox* list = ListBox1();
    const int count = list->RowCount();
    // The colours of added forces, compared only with each other.
    static std::vector<Color> vorherigeFarben;

    // The name comes from the row count: with 3 rows the new force is "F4", so after a deletion a
    // name can repeat.
    const QString name = QStringLiteral("F") + Str(count + 1);
    const Random random;
    const std::int64_t force = random.InRange(10, 50);
    const std::int64_t angle = random.InRange(0, 360);

    const Color colour = GeneriereEinzigartigeFarbe(vorherigeFarben);
    vorherigeFarben.push_back(colour);

    // Only the first four cells get text; column 3 stays empty because it becomes a checkbox next,
    // and the position cells are left empty.
    list->AddRow({name, Str(force), Str(angle), QString()});
    const int row = list->LastAddedRowIndex();
    // The colour lives in the row tag, where the painting of the name cell reads it back.
    list->SetRowTagAt(row, QVariant::fromValue(colour));
    list->SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    list->SetCellCheckBoxStateAt(row, 3, DesktopListBox::CheckBoxStates::Unchecked);
    // The force cell opens for editing at once, so typing goes through the key filter straight
    // away.
    list->EditCellAt(row, 1);
}

Color Vektrano::GeneriereEinzigartigeFarbe(std::vector<Color>& history) {
    return PickDistinctRowColour(history);
}

void Vektrano::LöscheListbox() {
    ListBox1()->RemoveAllRows();
    // The pan offsets and the last mouse position go back to 0 together with the rows, so the next
    // drawing starts without any offset.
    OffsetX = 0;
    OffsetY = 0;
    LastMouseX = 0;
    LastMouseY = 0;
    // The values are recalculated before the repaint, so the canvas shows the emptied table.
    BerechneWerte();
    Canvas1()->Refresh();
}

void Vektrano::LöscheZeile() {
    DesktopListBox* list = ListBox1();
    const int selected = list->SelectedRowIndex();
    // With no selection, -1, nothing is removed, but the values are still recalculated and
    // repainted.
    if (selected >= 0 && selected < list->RowCount()) {
        list->RemoveRowAt(selected);
    }
    BerechneWerte();
    Canvas1()->Refresh();
}

void Vektrano::PasseSpaltenbreitenAn(DesktopListBox& list) {
    const int columns = list.ColumnCount();
    const int rows = list.RowCount();
    // The 1 by 1 picture only supplies a Graphics to measure text with.
    Picture picture(1, 1);
    TextWidths measure(picture.graphics(), rows, columns);

    std::vector<std::int64_t> widths(static_cast<std::size_t>(std::max(columns, 0)));
    std::int64_t total = 0;
    for (int column = 0; column < columns; ++column) {
        // A column is as wide as the widest of its header and all of its cells.
        std::int64_t width = measure.of(list.HeaderAt(column));
        for (int row = 0; row < rows; ++row) {
            width = std::max(width, measure.ofCell(list, row, column));
        }
        widths[static_cast<std::size_t>(column)] = width;
        total += width;
    }

    QStringList shares;
    shares.reserve(columns);
    for (const std::int64_t width : widths) {
        // Widths become shares of the total in percent: widths 60, 140 and 200 give a total of 400
        // and the shares "15%", "35%" and "50%".
        const double share = static_cast<double>(width) / static_cast<double>(total) * 100;
        shares.append(Format(share, QStringLiteral("0.##")) + QStringLiteral("%"));
    }
    // The shares are joined as "15%,35%,50%", so the columns fill the table's width in proportion
    // to their contents.
    list.SetColumnWidths(shares.join(QStringLiteral(",")));
}
