// Dragging the bar, and the resize cursor over it.
#include <algorithm>

#include "app/Vektrano.h"
#include "splitter/Kelo_Splitter.h"

namespace {

std::int64_t sizeOf(const MovableControl& c, bool vertical) {
    return vertical ? c.Width() : c.Height();
}

std::int64_t positionOf(const MovableControl& c, bool vertical) {
    return vertical ? c.Left() : c.Top();
}

void setSize(MovableControl& c, bool vertical, std::int64_t size) {
    vertical ? c.SetWidth(size) : c.SetHeight(size);
}

void setPosition(MovableControl& c, bool vertical, std::int64_t position) {
    vertical ? c.SetLeft(position) : c.SetTop(position);
}

}  // namespace

bool Kelo_Splitter::Event_MouseDown(std::int64_t x, std::int64_t y) {
    startX_ = x;
    startY_ = y;
    return true;
}

void Kelo_Splitter::Event_MouseDrag(std::int64_t x, std::int64_t y) {
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    if (width != height) {
        const bool vertical = width < height;
        std::int64_t step = vertical ? x - startX_ : y - startY_;

        // The side that would shrink refuses the step while one of its controls is at or
        // below its minimum.
        const auto atMinimum = [vertical](std::int64_t minimum) {
            return [vertical, minimum](const MovableControl& c) {
                return sizeOf(c, vertical) <= minimum;
            };
        };
        if (step < 0 &&
            std::any_of(beforeControls_.begin(), beforeControls_.end(), atMinimum(MinBefore))) {
            return;
        }
        if (step > 0 &&
            std::any_of(afterControls_.begin(), afterControls_.end(), atMinimum(MinAfter))) {
            return;
        }

        moveBy(boundedStep(step, vertical), vertical);
    }

    Refresh(false);
    for (std::size_t i = 0; i < beforeControls_.size(); ++i) {
        Global::Vektrano().Refresh(true);
    }
    for (std::size_t i = 0; i < afterControls_.size(); ++i) {
        Global::Vektrano().Refresh(true);
    }
    if (SplitterMoved) {
        SplitterMoved();
    }
}

// A fast drag throws the pointer far past the window, and Qt keeps reporting it there.
// Applied whole, such a step would shrink a control below nothing and push the bar out
// of the window, where it could never be grabbed again. The step is shortened, never
// turned round, to the largest one that keeps every shrinking control at size 0 or more
// and the whole bar inside its window's content area.
std::int64_t Kelo_Splitter::boundedStep(std::int64_t step, bool vertical) const {
    const std::int64_t position = vertical ? Left() : Top();
    const std::int64_t extent = vertical ? Width() : Height();
    const DesktopWindow* window = Window();
    if (step < 0) {
        std::int64_t lowest = window != nullptr ? -position : step;
        for (const MovableControl& c : beforeControls_) {
            lowest = std::max(lowest, -sizeOf(c, vertical));
        }
        return std::max(step, std::min<std::int64_t>(lowest, 0));
    }
    if (step > 0) {
        std::int64_t highest = step;
        if (window != nullptr) {
            const std::int64_t room = vertical ? window->Width() : window->Height();
            highest = std::min(highest, room - (position + extent));
        }
        for (const MovableControl& c : afterControls_) {
            highest = std::min(highest, sizeOf(c, vertical));
        }
        return std::min(step, std::max<std::int64_t>(highest, 0));
    }
    return 0;
}

void Kelo_Splitter::moveBy(std::int64_t step, bool vertical) {
    for (MovableControl& c : beforeControls_) {
        setSize(c, vertical, sizeOf(c, vertical) + step);
    }
    for (MovableControl& c : afterControls_) {
        setPosition(c, vertical, positionOf(c, vertical) + step);
        setSize(c, vertical, sizeOf(c, vertical) - step);
    }
    if (vertical) {
        SetLeft(static_cast<int>(Left() + step));
    } else {
        SetTop(static_cast<int>(Top() + step));
    }
}

// The bar keeps its distance from the top (left) edge, so a window made shorter than
// where a drag left it would hide the bar below its lower edge, where it could never be
// grabbed again. This runs before the controls follow the new size: the controls after
// the bar move back with it, and those locked to the far edge then end there again. The
// step is shortened as a drag's is, so that no control before the bar shrinks below 0.
void Kelo_Splitter::ContainerResizing(int containerWidth, int containerHeight) {
    const std::int64_t width = Width();
    const std::int64_t height = Height();
    if (width == height) {
        return;
    }
    const bool vertical = width < height;
    const std::int64_t room = vertical ? containerWidth : containerHeight;
    const std::int64_t end = vertical ? Left() + width : Top() + height;
    if (end > room) {
        moveBy(boundedStep(room - end, vertical), vertical);
    }
}

void Kelo_Splitter::Event_MouseEnter() {
    SetMouseCursor(Width() < Height() ? StandardCursor::ArrowEastWest
                                      : StandardCursor::ArrowNorthSouth);
}

void Kelo_Splitter::Event_MouseExit() {
    SetMouseCursor(StandardCursor::Ordinary);
}
