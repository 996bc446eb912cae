#pragma once

#include <QToolBar>

#include <functional>

#include "platform/DesktopControl.h"

class DesktopToolbarItem;
class DesktopMenuItem;

// The window's toolbar. A window shows the toolbar it is given above its content area.
class DesktopToolbar : public QToolBar, public DesktopControl {
  public:
    explicit DesktopToolbar(QWidget* parent = nullptr) : QToolBar(parent) {
        setMovable(false);
        setFloatable(false);
    }
    QObject* qobject() override { return this; }

    // A button was pressed; a drop-down menu's item was chosen.
    std::function<void(DesktopToolbarItem& item)> Pressed;
    std::function<void(DesktopToolbarItem& item, DesktopMenuItem& choice)> MenuItemSelected;
};
