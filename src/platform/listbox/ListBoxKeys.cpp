// Key texts of the list box: see ListBoxKeys.h.

#include "platform/listbox/ListBoxKeys.h"

#include <QKeyEvent>

QString ListBoxKeyText(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QStringLiteral("\t");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Delete:
            return QStringLiteral("\x7f");
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        return QString(QChar(key - Qt::Key_A + 1));
    }
    // Usually one character; a character outside the basic plane or a composed sequence
    // comes whole.
    return event.text();
}
