#include "splitter/Kelo_Splitter.h"

#include <algorithm>

#include "platform/Errors.h"

namespace {

void checkControl(const DesktopUIControl* control) {
    if (control == nullptr) {
        throw UnsupportedOperationException(
            QStringLiteral("The passed item is not a control or a container"));
    }
}

}  // namespace

void Kelo_Splitter::AddControlBefore(DesktopUIControl* control, int minimum) {
    checkControl(control);
    before_.push_back(control);
    MinBefore = std::max(MinBefore, minimum);
}

void Kelo_Splitter::AddControlAfter(DesktopUIControl* control, int minimum) {
    checkControl(control);
    after_.push_back(control);
    MinAfter = std::max(MinAfter, minimum);
}
