// The arithmetic of the move mode, free of the window.
#pragma once

#include <QString>
#include <optional>

// The factor of a phase's base amount at the fraction f (0 <= f < 1) of the phase:
// 0.5 at the start, rising along a sine to about 1.4 just before 0.8, then falling in a
// straight line from 1 toward 0.
double MoveEasing(double f, double pi);

// The angle turned by the amount, added or subtracted, and wrapped into [0, 360)
// (exactly 360 becomes 0); the fraction is kept. Nothing for an angle or amount that is
// no finite number.
std::optional<double> TurnAngle(double angle, double amount, bool add);

// The text the move mode writes for a turned angle (0 <= angle < 360): plain decimal
// notation with "." as the point, rounded to at most four decimals, trailing zeros and a
// bare point dropped, never an exponent ("45.3", "220.9545", "0"). An angle that rounds
// up to 360 is written as 0.
QString TurnedAngleText(double angle);
