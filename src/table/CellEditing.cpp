// Editing the force table: which cells open, which keys go in, Tab, the mouse wheel.

#include "app/Vektrano.h"
#include "platform/base/Services.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/CellKeyFilter.h"
#include "table/WheelStep.h"

bool Vektrano::ListBox1_CellPressed(DesktopListBox& list, int row, int column, int, int) {
    if (IsInputColumn(column)) {
        list.EditCellAt(row, column);
    }
    return false;
}

// The filter judges the text as the user sees it, the editor's live text, so a cell
// holding "2.5" can be selected and retyped as "3.7". The cell's own text changes only
// when the edit ends.
bool Vektrano::ListBox1_CellKeyDown(DesktopListBox& list, int row, int column, const QString& key) {
    if (key == QStringLiteral("\t")) {
        const TableCell next = NextTabCell(row, column, list.RowCount());
        list.EditCellAt(next.row, next.column);
        return true;
    }
    if (!IsInputColumn(column)) {
        return false;
    }
    const QString text = list.LiveCellTextAt(row, column);
    const DesktopTextControl* editor = list.ActiveTextControl();
    const int start = editor != nullptr ? editor->SelectionStart() : static_cast<int>(text.size());
    const int length = editor != nullptr ? editor->SelectionLength() : 0;
    return RefusesCellKey(column, text, start, length, key);
}

void Vektrano::ListBox1_CellAction(DesktopListBox&, int, int) {
    BerechneWerte();
    Canvas1()->Refresh(false);
}

bool Vektrano::ListBox1_HeaderPressed(DesktopListBox&, int) {
    return true;
}

std::optional<WheelCell> WheelCellAt(const DesktopListBox& list, int x, int y) {
    if (!list.Enabled()) {
        return std::nullopt;
    }
    const int row = list.RowFromXY(x, y);
    const int column = list.ColumnFromXY(x, y);
    if (row < 0 || !IsInputColumn(column)) {
        return std::nullopt;
    }
    // Over the cell being edited, the text that the user sees is stepped.
    QString text = list.LiveCellTextAt(row, column);
    if (!WheelSteppedText(column, text, 0, false)) {
        return std::nullopt;
    }
    return WheelCell{row, column, std::move(text)};
}

bool Vektrano::ListBox1_MouseWheel(DesktopListBox& list, int x, int y, int, int deltaY) {
    const std::optional<WheelCell> cell = WheelCellAt(list, x, y);
    if (!cell) {
        return false;
    }
    const std::optional<QString> stepped =
        WheelSteppedText(cell->column, cell->text, deltaY, Keyboard::AsyncControlKey());
    if (*stepped != cell->text) {
        list.SetCellTextAt(cell->row, cell->column, *stepped);
    }
    BerechneWerte();
    Canvas1()->Refresh(false);
    return true;
}

bool Vektrano::ListBox1_KeyDown(DesktopListBox& list, const QString& key) {
    if (key == QStringLiteral("\x1b")) {
        list.SetSelectedRowIndex(-1);
        return true;
    }
    return false;
}

bool Vektrano::ListBox1_MouseDown(DesktopListBox& list, int, int y) {
    return y < list.HeaderHeight();
}
