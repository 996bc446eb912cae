// The controls that the splitter bar moves: see MovableControl.h.
#include "splitter/MovableControl.h"

#include <QObject>
#include <algorithm>
#include <limits>

#include "platform/controls/ControlFamilies.h"
#include "platform/controls/DesktopControl.h"
#include "platform/controls/DesktopToolbar.h"

namespace {

using Member = MovableControl::Member;

template <class C>
std::int64_t read(const C& c, Member member) {
    switch (member) {
        case Member::Left:
            return c.Left();
        case Member::Top:
            return c.Top();
        case Member::Width:
            return c.Width();
        case Member::Height:
            return c.Height();
    }
    return 0;
}

// Hands the value on in the member's own type; a value beyond an int member's range
// goes in as the nearest one it holds.
template <class C>
void write(C& c, Member member, std::int64_t value) {
    using Value = decltype(c.Left());
    const auto v = static_cast<Value>(std::clamp<std::int64_t>(
        value, std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()));
    switch (member) {
        case Member::Left:
            c.SetLeft(v);
            break;
        case Member::Top:
            c.SetTop(v);
            break;
        case Member::Width:
            c.SetWidth(v);
            break;
        case Member::Height:
            c.SetHeight(v);
            break;
    }
}

// The toolbar is a control of the window like the others, but the window's frame places
// it: its rectangle is its widget's.
class ToolbarRectangle {
  public:
    explicit ToolbarRectangle(DesktopToolbar& bar) : bar_(bar) {}
    int Left() const { return bar_.geometry().left(); }
    int Top() const { return bar_.geometry().top(); }
    int Width() const { return bar_.width(); }
    int Height() const { return bar_.height(); }
    void SetLeft(int v) { bar_.move(v, bar_.y()); }
    void SetTop(int v) { bar_.move(bar_.x(), v); }
    void SetWidth(int v) { bar_.resize(std::max(v, 0), bar_.height()); }
    void SetHeight(int v) { bar_.resize(bar_.width(), std::max(v, 0)); }

  private:
    DesktopToolbar& bar_;
};

// Runs f on the object as the first of its families that holds: RectControl,
// DesktopUIControl, ContainerControl (through its Window), DesktopContainer. This
// toolkit's containers are DesktopUIControls and are served by that case. Returns false
// for an object of none of them.
template <class F>
bool withFamily(Object* item, F&& f) {
    if (auto* rect = dynamic_cast<RectControl*>(item)) {
        f(*rect);
    } else if (auto* ui = dynamic_cast<DesktopUIControl*>(item)) {
        f(*ui);
    } else if (auto* toolbar = dynamic_cast<DesktopToolbar*>(item)) {
        ToolbarRectangle rect(*toolbar);
        f(rect);
    } else if (auto* container = dynamic_cast<ContainerControl*>(item)) {
        f(static_cast<::Window&>(*container));
    } else {
        return false;
    }
    return true;
}

}  // namespace

MovableControl::MovableControl(Object* item) : mControl(item) {
    if (auto* control = dynamic_cast<DesktopControl*>(item)) {
        watched_ = control->qobject();
        isWatched_ = true;
    }
}

Object* MovableControl::Item() const {
    return isWatched_ && watched_.isNull() ? nullptr : mControl;
}

std::int64_t MovableControl::get(Member member) const {
    std::int64_t value = 0;
    withFamily(Item(), [&](const auto& c) { value = read(c, member); });
    return value;
}

void MovableControl::set(Member member, std::int64_t value) {
    withFamily(Item(), [&](auto& c) { write(c, member, value); });
}

std::int64_t MovableControl::Left() const {
    return get(Member::Left);
}
std::int64_t MovableControl::Top() const {
    return get(Member::Top);
}
std::int64_t MovableControl::Width() const {
    return get(Member::Width);
}
std::int64_t MovableControl::Height() const {
    return get(Member::Height);
}
void MovableControl::SetLeft(std::int64_t value) {
    set(Member::Left, value);
}
void MovableControl::SetTop(std::int64_t value) {
    set(Member::Top, value);
}
void MovableControl::SetWidth(std::int64_t value) {
    set(Member::Width, value);
}
void MovableControl::SetHeight(std::int64_t value) {
    set(Member::Height, value);
}
