// The painting side of DesktopListBox: the rows below the last one (class in DesktopListBox.h).

#include <QPaintEvent>
#include <QPainter>

#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxDelegate.h"

// After the table's own painting, the strip of the viewport below the last row gets empty rows of
// the default height, so that cell backgrounds run on down to the bottom.
void DesktopListBox::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    paintRowsBelowLast(event->rect());
}

void DesktopListBox::paintRowsBelowLast(const QRect& area) {
    const int columns = ColumnCount();
    const int height = DefaultRowHeight();
    // No positive row height would keep top from ever growing, and the loop would never end.
    if (!PaintCellBackground || columns == 0 || height <= 0) {
        return;
    }
    const int rows = RowCount();
    // Filler rows start where the last real row ends, or at 0 in an empty list.
    int top = rows == 0 ? 0 : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    if (top > area.bottom()) {
        return;
    }
    QPainter painter(viewport());
    // Row numbers go on past RowCount, so the delegate gets rows that the model lacks; e.g. 3 rows
    // ending at 60 with height 20 give rows 3 and 4 at 60 and 80.
    for (int row = rows; top <= area.bottom(); ++row, top += height) {
        if (top + height <= area.top()) {
            continue;
        }
        for (int column = 0; column < columns; ++column) {
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), height);
            if (cell.intersects(area)) {
                delegate_->paintBackground(painter, cell, row, column);
            }
        }
    }
}
