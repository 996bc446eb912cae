// Placing, locking and refreshing controls: see DesktopControl.h.

#include "platform/controls/DesktopControl.h"

#include <QWidget>
#include <algorithm>

#include "platform/base/EventGuard.h"
#include "platform/controls/DesktopWindow.h"

// An exception thrown by Opening is caught by Guarded instead of leaving RaiseOpening.
void DesktopControl::RaiseOpening() {
    if (Opening) {
        Guarded("Opening", Opening);
    }
}

QObject* DesktopUIControl::qobject() {
    return widget();
}

// Each position setter moves the widget at once and then re-measures the margins, so a later
// FollowContainer keeps the right and bottom distances this new place gives.
void DesktopUIControl::SetLeft(int left) {
    left_ = left;
    place();
    rememberMargins();
}

void DesktopUIControl::SetTop(int top) {
    top_ = top;
    place();
    rememberMargins();
}

// A negative size becomes 0, and the margins are measured from the clamped value.
void DesktopUIControl::SetWidth(int width) {
    width_ = std::max(width, 0);
    place();
    rememberMargins();
}

void DesktopUIControl::SetHeight(int height) {
    height_ = std::max(height, 0);
    place();
    rememberMargins();
}

// Turning a lock on or off re-measures the margins, so a locked edge keeps the distance it has
// now.
void DesktopUIControl::SetLockLeft(bool on) {
    lockLeft_ = on;
    rememberMargins();
}

void DesktopUIControl::SetLockTop(bool on) {
    lockTop_ = on;
    rememberMargins();
}

void DesktopUIControl::SetLockRight(bool on) {
    lockRight_ = on;
    rememberMargins();
}

void DesktopUIControl::SetLockBottom(bool on) {
    lockBottom_ = on;
    rememberMargins();
}

bool DesktopUIControl::Enabled() const {
    return widget()->isEnabled();
}

void DesktopUIControl::SetEnabled(bool on) {
    widget()->setEnabled(on);
}

bool DesktopUIControl::Visible() const {
    return visible_;
}

void DesktopUIControl::SetVisible(bool on) {
    visible_ = on;
    widget()->setVisible(on);
}

QString DesktopUIControl::Tooltip() const {
    return widget()->toolTip();
}

void DesktopUIControl::SetTooltip(const QString& text) {
    widget()->setToolTip(text);
}

// RefreshRequested sees the request first; repaint paints before it returns, while update only
// queues a paint.
void DesktopUIControl::Refresh(bool immediately) {
    if (RefreshRequested) {
        RefreshRequested(immediately);
    }
    if (immediately) {
        widget()->repaint();
    } else {
        widget()->update();
    }
}

void DesktopUIControl::place() {
    widget()->setGeometry(left_, top_, width_, height_);
}

// The margins are measured in the content area's size that the control's place was set
// for: the size it last followed. The window's own size can be ahead of that while the
// window is being resized.
void DesktopUIControl::rememberMargins() {
    // Outside a window there is no content area to measure against, so the margins keep their old
    // values.
    if (Window() == nullptr) {
        return;
    }
    const int containerWidth = followedWidth_ >= 0 ? followedWidth_ : Window()->Width();
    const int containerHeight = followedHeight_ >= 0 ? followedHeight_ : Window()->Height();
    // For example, a followed width of 400 with left 10 and width 100 gives a right margin of 290.
    rightMargin_ = containerWidth - (left_ + width_);
    bottomMargin_ = containerHeight - (top_ + height_);
}

void DesktopUIControl::ContainerResizing(int, int) {}

// The margins are not re-measured here, so they hold across resizes. With a right margin of 290,
// left 10 and width 100, a new width of 500 gives width 200 when both edges are locked, or left
// 110 when only the right edge is.
void DesktopUIControl::FollowContainer(int containerWidth, int containerHeight) {
    followedWidth_ = containerWidth;
    followedHeight_ = containerHeight;
    if (lockRight_) {
        if (lockLeft_) {
            width_ = std::max(containerWidth - left_ - rightMargin_, 0);
        } else {
            left_ = containerWidth - width_ - rightMargin_;
        }
    }
    if (lockBottom_) {
        if (lockTop_) {
            height_ = std::max(containerHeight - top_ - bottomMargin_, 0);
        } else {
            top_ = containerHeight - height_ - bottomMargin_;
        }
    }
    place();
}
