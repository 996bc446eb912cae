// The step sequence of the dashed projection lines: see ProjectionLines.h.
#include "diagrams/ProjectionLines.h"

namespace Projection {

namespace {

// Below this magnitude a step of 8 is a whole multiple of the spacing of doubles.
constexpr double kExactBelow = 72057594037927936.0;  // 2^56

}  // namespace

// Adding 8 is exact as long as the sum stays within the binary order of magnitude of v,
// or, below zero, does not pass zero: there the steps are v + 8k and can be skipped in
// one go. Each crossing into a larger order of magnitude, and the crossing of zero, may
// round and is taken as a single step, just as the plain loop would take it.
std::optional<double> FirstStepFrom(double v, double target) {
    if (std::isnan(v)) {
        return std::nullopt;
    }
    while (v < target) {
        const bool exactRun = std::abs(v) < kExactBelow && !(v > -kPitch && v <= 0);
        if (exactRun) {
            // The largest count of steps that stays exact.
            double maxSteps = 0;
            if (v < 0) {
                maxSteps = std::floor(-v / kPitch);
            } else {
                int exponent = 0;
                std::frexp(v, &exponent);
                const double top = std::ldexp(1.0, exponent);  // v < top <= 2v
                maxSteps = std::ceil((top - v) / kPitch) - 1;
            }
            double steps = std::max(1.0, std::ceil((target - v) / kPitch));
            if (steps <= maxSteps + 1) {
                while (steps > 1 && v + kPitch * (steps - 1) >= target) {
                    steps -= 1;
                }
                while (steps <= maxSteps && v + kPitch * steps < target) {
                    steps += 1;
                }
                if (steps <= maxSteps) {
                    return v + kPitch * steps;
                }
            }
            v = v + kPitch * maxSteps;
        }
        const double next = v + kPitch;
        if (!(next > v)) {
            return std::nullopt;
        }
        v = next;
    }
    return v;
}

}  // namespace Projection
