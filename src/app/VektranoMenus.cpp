// The main window's accessors for the items of its menu bar (class in Vektrano.h).
#include "app/Vektrano.h"
#include "platform/base/Errors.h"
#include "platform/controls/DesktopMenuItem.h"

// Throws NilObjectException when the window has no menu bar; otherwise it returns whatever the
// menu bar's Child lookup gives for the name, and the accessors below pass that on unchanged.
DesktopMenuItem* Vektrano::menuItem(const char* name) const {
    if (MenuBar() == nullptr) {
        throw NilObjectException(QStringLiteral("The window has no menu bar"));
    }
    return MenuBar()->Child(QString::fromUtf8(name));
}

// Each accessor from here to FileMenu is menuItem with a fixed name, so each one throws when the
// menu bar is missing.
DesktopMenuItem* Vektrano::HelpMenu() const {
    return menuItem("HelpMenu");
}
DesktopMenuItem* Vektrano::EditMenu() const {
    return menuItem("EditMenu");
}
DesktopMenuItem* Vektrano::EditSelectAll() const {
    return menuItem("EditSelectAll");
}
DesktopMenuItem* Vektrano::EditSeparator2() const {
    return menuItem("EditSeparator2");
}
DesktopMenuItem* Vektrano::EditClear() const {
    return menuItem("EditClear");
}
DesktopMenuItem* Vektrano::EditPaste() const {
    return menuItem("EditPaste");
}
DesktopMenuItem* Vektrano::EditCopy() const {
    return menuItem("EditCopy");
}
DesktopMenuItem* Vektrano::EditCut() const {
    return menuItem("EditCut");
}
DesktopMenuItem* Vektrano::EditSeparator1() const {
    return menuItem("EditSeparator1");
}
DesktopMenuItem* Vektrano::EditUndo() const {
    return menuItem("EditUndo");
}
DesktopMenuItem* Vektrano::FileMenu() const {
    return menuItem("FileMenu");
}

// A null lookup result is returned as null. Only an item that exists but is not a
// DesktopQuitMenuItem throws IllegalCastException.
DesktopQuitMenuItem* Vektrano::FileQuit() const {
    DesktopMenuItem* item = menuItem("FileQuit");
    if (item == nullptr) {
        return nullptr;
    }
    auto* quit = dynamic_cast<DesktopQuitMenuItem*>(item);
    if (quit == nullptr) {
        throw IllegalCastException(QStringLiteral("FileQuit is no quit item"));
    }
    return quit;
}
