#include "platform/DesktopContainer.h"

#include "platform/EventGuard.h"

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
