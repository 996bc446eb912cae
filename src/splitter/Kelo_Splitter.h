#pragma once

#include <vector>

#include "platform/DesktopContainer.h"

// The bar between two groups of controls that shares the space between them.
class Kelo_Splitter : public DesktopContainer {
  public:
    Kelo_Splitter() = default;

    // The smallest size, in pixels, to which a drag may shrink the controls before and
    // after the bar.
    int MinBefore = 100;
    int MinAfter = 100;

    // Registers a control on the bar's before or after side and raises that side's
    // minimum to minimum when it is larger. Raises UnsupportedOperationException for
    // anything that is not a control.
    void AddControlBefore(DesktopUIControl* control, int minimum);
    void AddControlAfter(DesktopUIControl* control, int minimum);

    const std::vector<DesktopUIControl*>& BeforeControls() const { return before_; }
    const std::vector<DesktopUIControl*>& AfterControls() const { return after_; }

  private:
    std::vector<DesktopUIControl*> before_;
    std::vector<DesktopUIControl*> after_;
};
