#include "app/Formatting.h"

#include <algorithm>
#include <cmath>

namespace {

// Puts "'" before every third digit of a whole part, counted from the right.
QString grouped(QStringView whole) {
    const qsizetype n = whole.size();
    if (n <= 3) {
        return whole.toString();
    }
    QString out;
    out.reserve(n + n / 3);
    const qsizetype head = n % 3 == 0 ? 3 : n % 3;
    out.append(whole.first(head));
    for (qsizetype i = head; i < n; i += 3) {
        out.append(u'\'');
        out.append(whole.mid(i, 3));
    }
    return out;
}

}  // namespace

QString FormatiereMitDezimalstellen(double value, std::int64_t decimals, bool fixed) {
    if (std::isnan(value)) {
        return QStringLiteral("–");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    }
    // Beyond the exact decimal expansion of any double no digit changes.
    const int places = static_cast<int>(std::clamp<std::int64_t>(decimals, 0, 1100));
    const QString digits = QString::number(std::fabs(value), 'f', places);

    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(digits) : QStringView(digits).first(point);
    QStringView fraction;
    if (places > 0 && point >= 0) {
        fraction = QStringView(digits).sliced(point);  // with its "."
        if (!fixed) {
            while (fraction.size() > 1 && fraction.back() == u'0') {
                fraction.chop(1);
            }
            if (fraction.size() == 1) {
                fraction = {};
            }
        }
    }

    QString result;
    result.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) {
        result.append(u'-');
    }
    result.append(grouped(whole));
    result.append(fraction);
    return result;
}

Color DarkerColor(Color color, double factor) {
    const auto scale = [factor](std::uint8_t channel) {
        const double scaled = static_cast<double>(channel) * (1.0 - factor);
        return static_cast<int>(std::clamp(std::trunc(scaled), 0.0, 255.0));
    };
    return Color::RGB(scale(color.Red), scale(color.Green), scale(color.Blue));
}
