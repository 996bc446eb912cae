// Number texts and darker colours: see Formatting.h.
#include "app/Formatting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

using u128 = unsigned __int128;

constexpr int kMaxExactPlaces = 19;  // 10^19 still fits 64 bits

constexpr std::array<std::uint64_t, kMaxExactPlaces + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kMaxExactPlaces + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// Writes the decimal digits of n, most significant first, without leading zeros ("0" for
// zero). Returns the count written; out must hold 39 characters.
int writeDigits(u128 n, char* out) {
    char reversed[40];
    int count = 0;
    constexpr std::uint64_t chunk = 10'000'000'000'000'000'000ULL;  // 10^19
    if (n > UINT64_MAX) {
        std::uint64_t low = static_cast<std::uint64_t>(n % chunk);
        n /= chunk;
        for (int i = 0; i < 19; ++i) {
            reversed[count++] = static_cast<char>('0' + low % 10);
            low /= 10;
        }
    }
    auto rest = static_cast<std::uint64_t>(n);
    do {
        reversed[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (int i = 0; i < count; ++i) {
        out[i] = reversed[count - 1 - i];
    }
    return count;
}

// The magnitude scaled by 10^places and rounded to a whole number, exact halves away from
// zero, computed exactly on the double's binary value. False when the scaled value may not
// fit the 128-bit integer or places is beyond the table.
bool scaledAndRounded(double magnitude, int places, u128& result) {
    if (places > kMaxExactPlaces) {
        return false;
    }
    if (magnitude == 0) {
        result = 0;
        return true;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    // magnitude = mantissa * 2^shift exactly; subnormals have fewer bits, still whole.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    const u128 scaled = static_cast<u128>(mantissa) * kPowersOfTen[places];  // < 2^117
    if (shift >= 0) {
        if (shift > 10) {
            return false;
        }
        result = scaled << shift;
        return true;
    }
    const int down = -shift;
    if (down >= 120) {
        result = 0;  // below 2^-3 after scaling: rounds to zero
        return true;
    }
    const u128 whole = scaled >> down;
    const u128 remainder = scaled - (whole << down);
    const u128 half = static_cast<u128>(1) << (down - 1);
    result = remainder >= half ? whole + 1 : whole;
    return true;
}

// The digits of |value| rounded to `places` decimals as the mask formatting writes them:
// at least one digit before the point, "." as the point, no grouping. Returns the length
// written into out (41 characters suffice), or -1 when the exact path cannot hold the value;
// then slow holds Qt's conversion, which also rounds halves away from zero.
int maskDigits(double magnitude, int places, char* out, QString& slow) {
    u128 scaled = 0;
    if (!scaledAndRounded(magnitude, places, scaled)) {
        slow = QString::number(magnitude, 'f', places);
        return -1;
    }
    char digits[40];
    const int count = writeDigits(scaled, digits);
    const int pad = std::max(places + 1 - count, 0);
    const int total = count + pad;
    const int wholeLength = total - places;
    int length = 0;
    for (int i = 0; i < total; ++i) {
        if (i == wholeLength) {
            out[length++] = '.';
        }
        out[length++] = i < pad ? '0' : digits[i - pad];
    }
    return length;
}

// Puts "'" before every third character of a whole part, counted from the right.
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

// The steps after the mask formatting, on Qt's text: for places beyond the exact path.
QString fromMaskText(const QString& digits, double value, int places, bool fixed) {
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

    char digits[64];
    QString slow;
    const int length = maskDigits(std::fabs(value), places, digits, slow);
    if (length < 0) {
        return fromMaskText(slow, value, places, fixed);
    }

    // The whole part is at least one digit; the fraction follows its ".".
    const int wholeLength = places > 0 ? length - places - 1 : length;
    int end = length;
    if (places > 0 && !fixed) {
        while (end > wholeLength + 1 && digits[end - 1] == '0') {
            --end;
        }
        if (end == wholeLength + 1) {
            end = wholeLength;  // a bare "." is dropped
        }
    }

    char text[96];
    int n = 0;
    if (value < 0) {
        text[n++] = '-';
    }
    const int head = wholeLength % 3 == 0 ? 3 : wholeLength % 3;
    for (int i = 0; i < wholeLength; ++i) {
        if (i >= head && (i - head) % 3 == 0) {
            text[n++] = '\'';
        }
        text[n++] = digits[i];
    }
    for (int i = wholeLength; i < end; ++i) {
        text[n++] = digits[i];
    }
    return QString::fromLatin1(text, n);
}

Color DarkerColor(Color color, double factor) {
    const auto scale = [factor](std::uint8_t channel) {
        const double scaled = static_cast<double>(channel) * (1.0 - factor);
        return static_cast<int>(std::clamp(std::trunc(scaled), 0.0, 255.0));
    };
    return Color::RGB(scale(color.Red), scale(color.Green), scale(color.Blue));
}
