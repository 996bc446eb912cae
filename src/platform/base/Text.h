// Plain conversions between numbers and texts, independent of the user's locale:
// "." is always the decimal point and no digits are grouped.

#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Decimal digits of an integer, "-" in front of a negative one.
QString Str(std::int64_t value);
inline QString Str(int value) {
    return Str(static_cast<std::int64_t>(value));
}
// Up to 15 significant digits, trailing zeros dropped; very large or small values take an
// exponent form. Whole numbers have no decimal point.
QString Str(double value);

// Lenient reading: the number that the longest numeric prefix of the text spells
// (leading blanks skipped; sign, digits, ".", exponent), or 0 when there is none. Never
// fails; "1e999" gives infinity, "nan" and "inf" give 0.
double Val(const QString& text);
// Same reading as Val.
double CDbl(const QString& text);

// True when the whole text, blanks around it aside, is a decimal number that Val reads
// completely ("12", "-3.5", ".5", "1e3"); false for "", "-", "12abc", "inf", "nan".
bool IsNumeric(const QString& text);

// Formats a number with a mask made of "0" (digit always shown), "#" (digit shown when
// significant) and one ".": "0", "0.00", "0.##". Rounds half away from zero to the mask's
// decimals and groups nothing.
QString Format(double value, const QString& mask);

// Splits at every occurrence of separator, keeping empty fields; "" gives one empty field.
QStringList SplitFields(const QString& text, const QString& separator);
