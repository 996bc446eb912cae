// The force table's key rules while a cell is edited: the input columns, the refused keys
// and where Tab goes next.
#pragma once

#include <QString>

// The force table's input columns: force (1), angle (2), position X (9), position Y (10).
bool IsInputColumn(int column);

// What a key typed or pasted into a cell stands for: in the input columns a decimal
// comma "," is the decimal point "."; every other key, and every key elsewhere, is
// itself. The key filter then judges the "." as if it had been typed, so no "," ever
// enters a number cell.
QString CellKeyStandIn(int column, const QString& key);

// Whether a key typed into the cell being edited is refused. `text` is the cell's live
// text, selStart and selLength the editor's selection (a caret has length 0). Backspace
// and Return always pass, as does every key outside the input columns; in the input
// columns only digits, "-" at the start and one "." go in, and an angle keeps at most
// three whole-number digits. Tab is not decided here: it moves the edit.
bool RefusesCellKey(int column, const QString& text, int selStart, int selLength,
                    const QString& key);

// The cell that Tab moves the edit to: force, angle, position X, position Y, then the
// force of the next row, from the last row back to row 0. Columns between the angle and
// position X go on at position X.
struct TableCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};
TableCell NextTabCell(int row, int column, int rowCount);
