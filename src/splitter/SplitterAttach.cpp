// Registering the controls on either side of the bar.
#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/controls/ControlFamilies.h"
#include "platform/controls/DesktopContainer.h"
#include "platform/controls/DesktopToolbar.h"
#include "splitter/Kelo_Splitter.h"

namespace {

// A minimum only ever rises. The larger of the two is taken as doubles, as the toolkit's
// Max does, and truncated back.
std::int64_t raisedMinimum(std::int64_t current, std::int64_t wanted) {
    return static_cast<std::int64_t>(
        std::max(static_cast<double>(current), static_cast<double>(wanted)));
}

}  // namespace

bool Kelo_Splitter::CheckControlObject(Object* item) const {
    return dynamic_cast<RectControl*>(item) != nullptr ||
           dynamic_cast<ContainerControl*>(item) != nullptr ||
           dynamic_cast<DesktopUIControl*>(item) != nullptr ||
           dynamic_cast<DesktopToolbar*>(item) != nullptr ||
           dynamic_cast<DesktopContainer*>(item) != nullptr;
}

void Kelo_Splitter::AddControlBefore(Object* control, std::int64_t minimumSize) {
    if (!CheckControlObject(control)) {
        throw UnsupportedOperationException(
            QStringLiteral("The passed item is not a control or a container"), 0);
    }
    beforeControls_.push_back(MovableControl(control));
    MinBefore = raisedMinimum(MinBefore, minimumSize);
}

void Kelo_Splitter::AddControlAfter(Object* control, std::int64_t minimumSize) {
    if (!CheckControlObject(control)) {
        throw UnsupportedOperationException(
            QStringLiteral("The passed item is not a control or a container"), 0);
    }
    afterControls_.push_back(MovableControl(control));
    MinAfter = raisedMinimum(MinAfter, minimumSize);
}
