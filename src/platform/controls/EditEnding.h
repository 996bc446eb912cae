// Ending the edit that is open in a window before a press on another of its controls acts.

#pragma once

#include <QEvent>

class QWidget;

// The event that asks the widget with the keyboard focus to end its open edit at once,
// keeping the text, as leaving it would. Whatever follows an ended edit has run when the
// event returns. Widgets that edit nothing ignore it.
QEvent::Type EndEditEventType();

// Ends the edit open in the window of the control, if there is one. Controls that take
// no focus call it before they act on a press, which would otherwise leave the edit open
// beside them: what they do then sees the edit ended.
void EndOpenEdit(const QWidget& control);
