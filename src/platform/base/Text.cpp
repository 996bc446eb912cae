// Number and text conversions: see Text.h.

#include "platform/base/Text.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Length of the numeric prefix of s starting at pos (after blanks), or 0 when none.
// Sets start to the first character of the number.
qsizetype numericPrefix(const QString& s, qsizetype& start) {
    // Only spaces and tabs count as leading blanks, so a newline in front means there is no
    // number.
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) {
        ++i;
    }
    start = i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        ++i;
    }
    qsizetype digits = 0;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        ++i;
        ++digits;
    }
    // A point joins the number only when digits stand on at least one side: "5." and ".5" take it,
    // while a lone "." does not.
    if (i < n && s[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    // Without a single digit there is no number, so "-", "." and "e5" all give length 0.
    if (digits == 0) {
        return 0;
    }
    // The exponent is taken only with at least one digit, so "1e" and "1e+" stop before the "e"
    // and read as "1".
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            ++j;
        }
        qsizetype expDigits = 0;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            i = j;
        }
    }
    // The length runs from the sign or first digit, so the blanks before it are not counted.
    return i - start;
}

locale_t cLocale() {
    // A C locale made once and kept, so strtod_l reads "." as the decimal point whatever locale
    // the user has.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

QString Str(std::int64_t value) {
    return QString::number(value);
}

QString Str(double value) {
    // -0.0 compares equal to 0, so it also prints as "0" with no minus sign.
    if (value == 0) {
        return QStringLiteral("0");
    }
    return QString::number(value, 'g', 15);
}

double Val(const QString& text) {
    qsizetype start = 0;
    const qsizetype len = numericPrefix(text, start);
    if (len == 0) {
        return 0.0;
    }
    // The prefix is plain ASCII; short ones, all that a table holds in practice, are
    // read without an allocation.
    char buffer[128];
    std::string longer;
    char* ascii = buffer;
    // A prefix of 128 characters or more leaves no room for the nul in the buffer, so it goes to a
    // heap string.
    if (len >= static_cast<qsizetype>(sizeof buffer)) {
        longer.resize(static_cast<std::size_t>(len) + 1);
        ascii = longer.data();
    }
    const QChar* digits = text.constData() + start;
    for (qsizetype i = 0; i < len; ++i) {
        // numericPrefix passes only digits, a sign, a point and e or E, all ASCII, so each code
        // fits a char.
        ascii[i] = static_cast<char>(digits[i].unicode());
    }
    ascii[len] = '\0';
    // The text handed over is already the whole number, so the end pointer is not needed; "nan"
    // and "inf" never get this far.
    return strtod_l(ascii, nullptr, cLocale());
}

double CDbl(const QString& text) {
    return Val(text);
}

bool IsNumeric(const QString& text) {
    qsizetype start = 0;
    const qsizetype len = numericPrefix(text, start);
    if (len == 0) {
        return false;
    }
    // Only blanks may follow the number: "12 " is numeric, "12abc" is not.
    for (qsizetype i = start + len; i < text.size(); ++i) {
        if (text[i] != u' ' && text[i] != u'\t') {
            return false;
        }
    }
    return true;
}

QString Format(double value, const QString& mask) {
    // Only the marks after the first point count: "0.0#" gives one required and one optional
    // decimal, and a mask without a point gives none.
    const qsizetype dot = mask.indexOf(u'.');
    int required = 0;
    int optional = 0;
    if (dot >= 0) {
        for (qsizetype i = dot + 1; i < mask.size(); ++i) {
            if (mask[i] == u'0') {
                ++required;
            } else if (mask[i] == u'#') {
                ++optional;
            }
        }
    }
    // Fixed notation with every decimal the mask allows, so the zeros to trim can only be at the
    // end.
    QString text = QString::number(value, 'f', required + optional);
    // Infinity and NaN have no point to trim at; with no optional decimals the text is already
    // final.
    if (!std::isfinite(value) || optional == 0) {
        return text;
    }
    // Drop insignificant optional digits, then a bare point.
    const qsizetype point = text.indexOf(u'.');
    qsizetype end = text.size();
    // Trimming stops at the required decimals: 1.5 with "0.0##" gives "1.500", which becomes
    // "1.5".
    while (end > point + 1 + required && text[end - 1] == u'0') {
        --end;
    }
    // When every decimal is dropped, the point goes too: 2 with "0.##" gives "2.00", then "2.",
    // then "2".
    if (end == point + 1) {
        end = point;
    }
    text.truncate(end);
    return text;
}

QStringList SplitFields(const QString& text, const QString& separator) {
    // Empty fields are kept, so "a,,b" with "," gives three fields and "" gives one empty field.
    return text.split(separator, Qt::KeepEmptyParts);
}
