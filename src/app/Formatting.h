// Free helpers behind the main window: the text of a computed value, and darker colours.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/base/Color.h"

// The text of every computed value the program shows: "." as decimal point, "'" before
// every third digit of the whole part counted from the right, `decimals` digits after
// the point (trailing zeros kept when `fixed`, trimmed otherwise), "-" in front of values
// below zero, also when every shown digit is zero. Halfway values round away from zero.
// Not-a-number shows as "–", the infinities as "∞" and "-∞".
QString FormatiereMitDezimalstellen(double value, std::int64_t decimals, bool fixed);

// The colour with red, green and blue scaled by (1 - factor), truncated, made opaque.
Color DarkerColor(Color color, double factor);
