// The bare control classes Control, RectControl, Window and ContainerControl, with the
// rectangle they keep (OwnRectangle).

#pragma once

#include <cstdint>

#include "platform/base/Object.h"

// The toolkit's older branches of control classes, next to DesktopControl and
// DesktopContainer: a control with a rectangle of its own (RectControl, under Control)
// and a container control (ContainerControl, under Window). Neither is backed by a
// widget here; each keeps its rectangle, in pixels relative to its window, so that code
// that places, moves or resizes any control or container can treat them alike.
// A rectangle in pixels relative to the window, kept by the object itself.
class OwnRectangle {
  public:
    std::int64_t Left() const { return left_; }
    std::int64_t Top() const { return top_; }
    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }
    void SetLeft(std::int64_t left) { left_ = left; }
    void SetTop(std::int64_t top) { top_ = top; }
    void SetWidth(std::int64_t width) { width_ = width; }
    void SetHeight(std::int64_t height) { height_ = height; }

  private:
    std::int64_t left_ = 0;
    std::int64_t top_ = 0;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
};

class Control : public Object {};

class RectControl : public Control, public OwnRectangle {};

class Window : public Object, public OwnRectangle {};

class ContainerControl : public Window {};
