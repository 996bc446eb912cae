// The move mode's arithmetic: the easing over a phase, turning an angle, its text.

#include "table/MoveModeMath.h"

#include <cmath>

#include "platform/base/Text.h"

namespace {

double wrapDegrees(double angle) {
    double wrapped = std::fmod(angle, 360.0);
    if (wrapped < 0) {
        wrapped += 360;
    }
    if (wrapped >= 360) {
        wrapped = 0;
    }
    return wrapped;
}

}  // namespace

double MoveEasing(double f, double pi) {
    if (f >= 0.8) {
        return (1 - f) / 0.2;
    }
    return 1 + 0.5 * std::sin(f * pi - 0.5 * pi);
}

std::optional<double> TurnAngle(double angle, double amount, bool add) {
    if (!std::isfinite(angle) || !std::isfinite(amount)) {
        return std::nullopt;
    }
    const double step = add ? amount : -amount;
    const double start = (angle >= 0 && angle < 360) ? angle : wrapDegrees(angle);
    double turned = start + step;
    // Crossing 0 or 360: move the start by a full turn first, so that the result keeps
    // the digits of start and step (359.5 + 0.8 gives 0.3, not 0.30000000000001).
    if (turned >= 360) {
        turned = (start - 360) + step;
    } else if (turned < 0) {
        turned = (start + 360) + step;
    }
    if (!(turned >= 0 && turned < 360)) {
        turned = wrapDegrees(turned);
    }
    return turned;
}

QString TurnedAngleText(double angle) {
    const QString text = Format(angle, QStringLiteral("0.####"));
    // A full turn is 0 again, and 0 has no sign.
    if (text == QStringLiteral("360") || text == QStringLiteral("-0")) {
        return QStringLiteral("0");
    }
    return text;
}
