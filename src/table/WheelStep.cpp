// The wheel steps of input cells: see WheelStep.h.
#include "table/WheelStep.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Text.h"
#include "table/CellKeyFilter.h"

namespace {

double bounded(int column, double v) {
    switch (column) {
        case 1:
            return std::max(v, 0.0);
        case 2: {
            double a = std::fmod(v, 360.0);
            if (a < 0) {
                a += 360.0;
            }
            return a >= 360.0 ? 0.0 : a;  // -1e-15 + 360 rounds up to 360
        }
        default:
            return std::clamp(v, -100000.0, 100000.0);
    }
}

}  // namespace

std::optional<QString> WheelSteppedText(int column, const QString& text, int deltaY, bool control) {
    if (!IsInputColumn(column) || text.isEmpty() || !IsNumeric(text)) {
        return std::nullopt;
    }
    const QString written = text.trimmed();
    const int point = static_cast<int>(written.indexOf(u'.'));
    const int digits = point < 0 ? 0 : static_cast<int>(written.size()) - point - 1;
    const double step = control ? 10.0 : 1.0;
    double v = CDbl(text);
    if (deltaY > 0) {
        v += step;
    } else if (deltaY < 0) {
        v -= step;
    }
    v = bounded(column, v);
    if (!std::isfinite(v)) {
        // An infinite force or angle has no next value: writing "inf" or "nan" would turn
        // it into a text that reads as 0.
        return text;
    }
    if (v == 0) {
        v = 0;  // no "-0"
    }
    return digits == 0 ? Str(v) : QString::number(v, 'f', digits);
}
