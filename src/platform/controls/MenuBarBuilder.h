// Building Qt menu bars and menus from DesktopMenuItem models; reading shortcut texts.

#pragma once

#include <QKeySequence>
#include <QString>

class DesktopMenuItem;
class QMenu;
class QMenuBar;
class QWidget;

// Turns a shortcut text such as "Cmd+Q" into a key sequence ("Cmd" is Control here).
QKeySequence ShortcutFromText(const QString& text);

// Builds a Qt menu bar that shows the menus of the model. Quit items quit the
// application; the standard Edit items act on the focused text control.
QMenuBar* BuildMenuBar(const DesktopMenuItem& bar, QWidget* parent);

// Fills a Qt menu with the children of a model item: separators, submenus and actions.
void FillMenu(QMenu& menu, const DesktopMenuItem& item);
