// The dashes of the force polygon's projection lines, and which of them can show.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

// The dashed projection lines of the force polygon are drawn as short pieces: a piece of
// 5 px starts every 8 px from the line's upper or left end, the start stepping on by
// adding 8 again and again, and pieces follow as long as their start is not beyond the
// line's far end (the last one may run up to 5 px past it).
//
// A line can be far longer than the canvas (a huge force, or a tiny largest force) or
// end at infinity. Only the pieces that can be seen are drawn, the step sequence is
// followed exactly to the first of them without drawing the ones before, and a line with
// an end that is not a finite number draws nothing.
namespace Projection {

constexpr double kPiece = 5;   // length of a piece
constexpr double kPitch = 8;   // distance between the starts of two pieces
constexpr double kMargin = 2;  // beyond the canvas that a piece's pen and smoothing reach

// The first value of the sequence v, v + 8, (v + 8) + 8, ... (each sum rounded as a
// double) that is not below target. Empty when the sequence stops growing before it, as
// it does far from zero where doubles are more than 8 apart, or when v is not a number.
std::optional<double> FirstStepFrom(double v, double target);

// True when a line at `position` across the canvas (x of a vertical line, y of a
// horizontal one) can be seen on a canvas `extent` pixels wide or high.
inline bool LineVisible(double position, double extent) {
    return std::isfinite(position) && position >= -kMargin && position <= extent + kMargin;
}

// Calls draw(start) for each piece of the line between a and b (either order) that meets
// the canvas span from 0 to extent, in order.
template <typename Draw>
void ForEachVisiblePiece(double a, double b, double extent, Draw draw) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return;
    }
    const double last = std::min(std::max(a, b), extent + kMargin);
    const std::optional<double> first = FirstStepFrom(std::min(a, b), -kMargin - kPiece);
    if (!first) {
        return;
    }
    for (double v = *first; v <= last; v = v + kPitch) {
        draw(v);
    }
}

}  // namespace Projection
