// The container control: see DesktopContainer.h.

#include "platform/controls/DesktopContainer.h"

#include "platform/base/EventGuard.h"

// The shape is stored for MouseCursor before the widget is told; Ordinary unsets the widget's
// cursor, so the parent's shape shows through.
void DesktopContainer::SetMouseCursor(StandardCursor cursor) {
    mouseCursor_ = cursor;
    switch (cursor) {
        case StandardCursor::Ordinary:
            unsetCursor();
            break;
        case StandardCursor::ArrowEastWest:
            setCursor(Qt::SizeHorCursor);
            break;
        case StandardCursor::ArrowNorthSouth:
            setCursor(Qt::SizeVerCursor);
            break;
    }
}

// The colour goes into the palette's Window role, which the toolkit fills only while
// autoFillBackground (HasBackgroundColor) is on.
void DesktopContainer::SetBackgroundColor(const ColorGroup& color) {
    backgroundColor_ = color.ToColor();
    QPalette colors = palette();
    colors.setColor(QPalette::Window, backgroundColor_.toQColor());
    setPalette(colors);
}

// MouseEnter runs before the base class sees the event, and an exception from it is caught by
// Guarded.
void DesktopContainer::enterEvent(QEnterEvent* event) {
    if (MouseEnter) {
        Guarded("Container mouse enter", MouseEnter);
    }
    DesktopCanvas::enterEvent(event);
}

void DesktopContainer::leaveEvent(QEvent* event) {
    if (MouseExit) {
        Guarded("Container mouse exit", MouseExit);
    }
    DesktopCanvas::leaveEvent(event);
}
