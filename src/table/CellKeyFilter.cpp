// The force table's key filter, its decimal comma and the Tab order.

#include "table/CellKeyFilter.h"

#include "platform/base/Text.h"

// Columns 1 and 2 are force and angle, 9 and 10 the position; every other column is read-only to
// the key filter.
bool IsInputColumn(int column) {
    return column == 1 || column == 2 || column == 9 || column == 10;
}

QString CellKeyStandIn(int column, const QString& key) {
    if (IsInputColumn(column) && key == QStringLiteral(",")) {
        return QStringLiteral(".");
    }
    return key;
}

bool RefusesCellKey(int column, const QString& text, int selStart, int selLength,
                    const QString& key) {
    if (key == QStringLiteral("\b") || key == QStringLiteral("\r") || !IsInputColumn(column)) {
        return false;
    }
    if (key == QStringLiteral("-")) {
        // A "-" goes in only into an empty cell or at the very start: with text "12" and the caret
        // at 2 it is refused, at 0 it passes.
        return !text.isEmpty() && selStart > 0;
    }
    if (key == QStringLiteral(".")) {
        // The whole text is searched, selected part included, so a cell holding "." takes no
        // second one.
        return text.contains(u'.');
    }
    const bool number = IsNumeric(key);
    if (column == 2 && number && !text.contains(u'.')) {
        // The whole-number part of the angle as it would read with the key in place.
        QString prospective = selLength == text.size()
                                  ? key
                                  : text.left(selStart) + key + text.mid(selStart + selLength);
        // The sign is dropped so it never counts as a digit: "-12" with "3" typed at the end gives
        // "123", three digits, which passes; a further "4" would make four and is refused.
        prospective.remove(u'-');
        const QString whole = prospective.section(u'.', 0, 0);
        if (whole.size() > 3) {
            return true;
        }
    }
    // In the input columns any key that IsNumeric does not accept is refused.
    return !number;
}

TableCell NextTabCell(int row, int column, int rowCount) {
    TableCell next{row, column + 1};
    // From the angle or any column up to 7, Tab jumps to position X: column 2 gives 9, and column
    // 8 reaches 9 by the step of one.
    if (column >= 2 && column <= 7) {
        next.column = 9;
    } else if (next.column > 10) {
        next = TableCell{row + 1, 1};
    }
    // With 5 rows, row 4, column 10 gives row 5, which wraps to row 0, column 1; with no rows the
    // result is also row 0, column 1.
    if (next.row >= rowCount) {
        next = TableCell{0, 1};
    }
    return next;
}
