// Tests of the platform's text conversions: Val, IsNumeric, Str, Format and SplitFields.
#include <QTest>
#include <cmath>
#include <limits>

#include "platform/base/Text.h"

// The plain number and text conversions that cells, task files and the wheel rely on.
class TextTest : public QObject {
    Q_OBJECT

  private slots:
    void val_data();
    void val();
    void isNumeric_data();
    void isNumeric();
    void str_data();
    void str();
    void format_data();
    void format();
    void splitKeepsEmptyFields();
};

// Each row pins how Val reads a number from the front of the text: a leading blank is skipped,
// digits, one point and an exponent are taken as far as they form a number, and the rest is
// ignored. Text with no number in front gives 0. For example, "12abc" gives 12, "2e" gives 2
// because the exponent has no digits, and "--5" gives 0 because a second minus cannot start a
// number.
void TextTest::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("decimal") << "-3.25" << -3.25;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("numeric prefix") << "12abc" << 12.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("double minus") << "--5" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("incomplete exponent") << "2e" << 2.0;
    QTest::newRow("word nan") << "nan" << 0.0;
    QTest::newRow("word inf") << "inf" << 0.0;
    // A comma is not a decimal separator here, so "1,5" is read only up to the comma.
    QTest::newRow("comma stops") << "1,5" << 1.0;
    // The last three rows pin the edges of the double range: a denormal must come back as it is, a
    // value too small becomes 0, and a value too large becomes a signed infinity instead of
    // failing.
    QTest::newRow("denormal") << "1e-320" << 1e-320;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    QTest::newRow("overflow") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("negative overflow") << "-1e999" << -std::numeric_limits<double>::infinity();
}

void TextTest::val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Val(text), value);
}

// IsNumeric is stricter than Val. Blanks around the number are allowed, but the whole of the rest
// must be a number. So "12abc" is false although Val reads 12 from it, and "inf" is false just as
// Val gives 0 for it.
void TextTest::isNumeric_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("digit") << "7" << true;
    QTest::newRow("decimal") << "-12.5" << true;
    QTest::newRow("exponent") << "1e5" << true;
    QTest::newRow("blanks around") << " 3 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("minus") << "-" << false;
    QTest::newRow("point") << "." << false;
    QTest::newRow("letter") << "a" << false;
    QTest::newRow("space") << " " << false;
    QTest::newRow("trailing text") << "12abc" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("comma") << "," << false;
}

void TextTest::isNumeric() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(IsNumeric(text), numeric);
}

// Str prints whole values with no point and prints negative zero as plain "0".
void TextTest::str_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 13.0 << "13";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("fraction") << 12.5 << "12.5";
    // 44.7 - 0.3 is not the double nearest 44.4, yet the row expects "44.4". Str must therefore
    // drop the binary rounding noise rather than print every digit.
    QTest::newRow("binary noise dropped") << 44.7 - 0.3 << "44.4";
    QTest::newRow("bound") << 100000.0 << "100000";
}

void TextTest::str() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Str(value), text);
}

// In a mask, '#' marks an optional decimal that is dropped when it would be a trailing zero, and
// '0' marks a digit that is always printed. When no decimals remain, the point goes too.
void TextTest::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("two optional") << 12.345 << "0.##"
                                  << "12.35";
    QTest::newRow("optional trimmed") << 12.5 << "0.##"
                                      << "12.5";
    QTest::newRow("whole drops point") << 12.0 << "0.##"
                                       << "12";
    QTest::newRow("required") << 1.5 << "0.00"
                              << "1.50";
    // With mask "0" the value is rounded to a whole number, and 2.5 must come out as 3.
    QTest::newRow("integer mask") << 2.5 << "0"
                                  << "3";
}

void TextTest::format() {
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(Format(value, mask), text);
}

// SplitFields keeps every empty field. An empty text gives one empty field, not an empty list, and
// four separators give five fields.
void TextTest::splitKeepsEmptyFields() {
    QCOMPARE(SplitFields(QString(), QStringLiteral(",")), QStringList{QString()});
    QCOMPARE(SplitFields(QStringLiteral(",,,,"), QStringLiteral(",")).size(), 5);
}

// Runs the tests with an application object that needs no windows, since none of these conversions
// touch widgets.
QTEST_GUILESS_MAIN(TextTest)
#include "test_text.moc"
