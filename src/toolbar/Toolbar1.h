#pragma once

#include "platform/DesktopToolbar.h"

// The main window's toolbar.
class Toolbar1 : public DesktopToolbar {
  public:
    Toolbar1() = default;
};
