// The mouse wheel over the force table: which input cell it steps, and that cell's new text.
#pragma once

#include <QString>
#include <optional>

class DesktopListBox;

// The text of an input cell after one turn of the mouse wheel, or nothing when the cell
// does not take the wheel (not an input column, an empty text, or no number).
//
// The value moves by 1, or 10 with the Control key, up for a positive deltaY and down
// for a negative one (0 leaves it, but still bounds it). A force stays at 0 or above,
// a position within -100000 to 100000, and an angle is wrapped into 0 to below 360 with
// its fraction kept. The new text has as many fraction digits as the old one. A value
// that stays infinite (a force or an angle of "1e999") keeps its text.
std::optional<QString> WheelSteppedText(int column, const QString& text, int deltaY, bool control);

// The input cell of the force table under the point (x, y), in the table's coordinates,
// whose number the wheel steps, with its text as the user sees it (the typed text of the
// cell being edited); nothing when the table is disabled, the point lies over no row or
// over another column, or the cell holds no number.
struct WheelCell {
    int row = 0;
    int column = 0;
    QString text;
};
std::optional<WheelCell> WheelCellAt(const DesktopListBox& list, int x, int y);
