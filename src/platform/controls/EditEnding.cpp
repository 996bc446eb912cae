// Ending an open edit before another control acts: see EditEnding.h.

#include "platform/controls/EditEnding.h"

#include <QCoreApplication>
#include <QWidget>

QEvent::Type EndEditEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void EndOpenEdit(const QWidget& control) {
    // An open editor holds its window's focus: losing it ends the edit.
    QWidget* focus = control.window()->focusWidget();
    if (focus == nullptr || focus == &control) {
        return;
    }
    QEvent event(EndEditEventType());
    QCoreApplication::sendEvent(focus, &event);
}
