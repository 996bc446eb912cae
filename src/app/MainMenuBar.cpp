// The application's menu bar: see MainMenuBar.h.
#include "app/MainMenuBar.h"

#include <memory>

#include "platform/base/Errors.h"

namespace {

// Builds an item of type Item, a plain menu item unless a subclass such as the Quit item is asked
// for, and returns it as its base; every item made here starts auto-enabled and visible.
template <class Item = DesktopMenuItem>
std::unique_ptr<DesktopMenuItem> entry(const char* name, const char* text, const char* shortcut) {
    auto item = std::make_unique<Item>();
    item->Name = QString::fromUtf8(name);
    item->AutoEnabled = true;
    item->Text = QString::fromUtf8(text);
    item->Visible = true;
    item->Shortcut = QString::fromUtf8(shortcut);
    return item;
}

// Looks up a direct child of the bar by name and throws NilObjectException when there is none, so
// a menu must be added to the bar before its items are added to it.
DesktopMenuItem& menuNamed(const DesktopMenuItem& bar, const char* name) {
    DesktopMenuItem* menu = bar.Child(QString::fromUtf8(name));
    if (menu == nullptr) {
        throw NilObjectException(QStringLiteral("No menu named %1").arg(QLatin1String(name)));
    }
    return *menu;
}

}  // namespace

MainMenuBar::MainMenuBar() {
    FileMenu();
    EditMenu();
    HelpMenu();
}

void MainMenuBar::FileMenu() {
    AddMenu(entry("FileMenu", "&File", ""));
    menuNamed(*this, "FileMenu").AddMenu(entry<DesktopQuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
}

void MainMenuBar::EditMenu() {
    AddMenu(entry("EditMenu", "&Edit", ""));
    // Rows of name, text and shortcut, added to the Edit menu in this order.
    static const char* const items[][3] = {
        {"EditUndo", "&Undo", "Cmd+Z"},   {"EditSeparator1", "-", ""},
        {"EditCut", "Cu&t", "Cmd+X"},     {"EditCopy", "&Copy", "Cmd+C"},
        {"EditPaste", "&Paste", "Cmd+V"}, {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", ""},      {"EditSelectAll", "Select &All", "Cmd+A"},
    };
    for (const auto& item : items) {
        menuNamed(*this, "EditMenu").AddMenu(entry(item[0], item[1], item[2]));
    }
}

void MainMenuBar::HelpMenu() {
    AddMenu(entry("HelpMenu", "&Help", ""));
}

::MainMenuBar* Global::MainMenuBar() {
    // Built on the first call and kept until the program ends, so the application and the main
    // window's layout both get this same bar.
    static std::unique_ptr<::MainMenuBar> bar;
    if (!bar) {
        bar = std::make_unique<::MainMenuBar>();
    }
    return bar.get();
}
