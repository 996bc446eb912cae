// Toolbar1, the main window's bar of buttons and menus; what its items do is bound in
// ToolbarCommands.cpp and ToolbarMenus.cpp.
#pragma once

#include <memory>

#include "platform/controls/DesktopToolbar.h"
#include "platform/controls/DesktopToolbarButton.h"

// The main window's toolbar: seventeen items in four groups with spacers between them,
// each kept in the property of its name. The window binds what the items do; the bar
// itself only builds them.
//
// Constructor() builds the items. The window calls it right after making the bar and
// before adding it, so every item is in place when the window's handlers first run.
class Toolbar1 : public DesktopToolbar {
  public:
    Toolbar1() = default;

    // Builds the seventeen items in display order and appends each, fully set up, to
    // the bar. An exception stops the building: the items built so far stay.
    void Constructor();

    std::shared_ptr<DesktopToolbarButton> ToolItemOeffnen;
    std::shared_ptr<DesktopToolbarButton> ToolItemSpeichern;
    std::shared_ptr<DesktopToolbarButton> ToolItem3;
    std::shared_ptr<DesktopToolbarButton> ToolItem1;
    std::shared_ptr<DesktopToolbarButton> ToolItemHinzufügen;
    std::shared_ptr<DesktopToolbarButton> ToolItemEntfernen;
    std::shared_ptr<DesktopToolbarButton> ToolItemLeeren;
    std::shared_ptr<DesktopToolbarButton> ToolItem6;
    std::shared_ptr<DesktopToolbarButton> ToolItem2;
    std::shared_ptr<DesktopToolbarButton> ToolItemSwitch;
    std::shared_ptr<DesktopToolbarButton> ToolItemRechnungswege;
    std::shared_ptr<DesktopToolbarButton> ToolItemSchriftgrösse;
    std::shared_ptr<DesktopToolbarButton> ToolItemDezimal;
    std::shared_ptr<DesktopToolbarButton> ToolItem4;
    std::shared_ptr<DesktopToolbarButton> ToolItem5;
    std::shared_ptr<DesktopToolbarButton> ToolItem7;
    std::shared_ptr<DesktopToolbarButton> ToolItemBewegen;
};
