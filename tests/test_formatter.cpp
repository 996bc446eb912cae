// Tests of FormatiereMitDezimalstellen (grouping, rounding, signs, non-finite values) and of
// DarkerColor.
#include <QTest>
#include <cmath>
#include <limits>

#include "app/Formatting.h"

class FormatterTest : public QObject {
    Q_OBJECT

  private slots:
    void formats_data();
    void formats();
    void darkens_data();
    void darkens();
};

void FormatterTest::formats_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("text");

    const double inf = std::numeric_limits<double>::infinity();
    // Digits are grouped by three with an apostrophe, and a dot separates the decimals.
    QTest::newRow("rounds and groups") << 1234.5678 << 2 << true << "1'234.57";
    QTest::newRow("keeps zeros") << 1234.5 << 4 << true << "1'234.5000";
    // Without fixed, trailing zeros are dropped, and the dot too when no decimals remain.
    QTest::newRow("trims zeros") << 1234.5 << 4 << false << "1'234.5";
    QTest::newRow("whole number trimmed") << 2.0 << 3 << false << "2";
    QTest::newRow("whole number fixed") << 5.0 << 4 << true << "5.0000";
    // Rounding comes before grouping: 999.96 rounds to 1000.0, which then gets its separator.
    QTest::newRow("rounding carries into grouping") << 999.96 << 1 << true << "1'000.0";
    QTest::newRow("carry at four decimals") << 999.99996 << 4 << true << "1'000.0000";
    QTest::newRow("no decimals") << -1234567.891 << 0 << true << "-1'234'568";
    QTest::newRow("one decimal negative") << -1234567.891 << 1 << true << "-1'234'567.9";
    // Negative decimal counts act as 0.
    QTest::newRow("negative decimals like none") << 2.4 << -3 << true << "2";
    QTest::newRow("zero decimals not fixed") << 2.4 << 0 << false << "2";
    // A negative value that rounds to zero keeps its minus sign, fixed or trimmed, but negative
    // zero itself prints unsigned.
    QTest::newRow("sign survives rounding") << -0.00004 << 4 << true << "-0.0000";
    QTest::newRow("sign survives trimming") << -0.00004 << 4 << false << "-0";
    QTest::newRow("tiny negative two decimals") << -0.00001 << 2 << true << "-0.00";
    QTest::newRow("tiny positive") << 0.00001 << 2 << true << "0.00";
    QTest::newRow("negative zero unsigned") << -0.0 << 4 << true << "0.0000";
    QTest::newRow("thousand") << 1000.0 << 2 << true << "1'000.00";
    QTest::newRow("hundred") << 100.0 << 2 << true << "100.00";
    QTest::newRow("fraction only") << 0.1234 << 4 << true << "0.1234";
    QTest::newRow("six digits") << 123456.0 << 0 << true << "123'456";
    QTest::newRow("four digits") << 1234.0 << 0 << true << "1'234";
    QTest::newRow("three digits") << 123.0 << 0 << true << "123";
    // Halves round away from zero, for both signs.
    QTest::newRow("half rounds away from zero") << 2.5 << 0 << true << "3";
    QTest::newRow("negative half rounds away") << -2.5 << 0 << true << "-3";
    // Rounding works on the exact binary value: 0.125 is a true half and rounds up, while 2.675 is
    // stored just below 2.675 and rounds down.
    QTest::newRow("binary half at two places") << 0.125 << 2 << true << "0.13";
    QTest::newRow("below half stays") << 2.675 << 2 << true << "2.67";
    QTest::newRow("axis angle") << 90.00000010283999 << 4 << true << "90.0000";
    QTest::newRow("eight decimals") << 1.0 / 3.0 << 8 << true << "0.33333333";
    QTest::newRow("huge value") << 1e20 << 2 << true << "100'000'000'000'000'000'000.00";
    QTest::newRow("exact half at three places") << 1.0625 << 3 << true << "1.063";
    QTest::newRow("negative exact half") << -0.375 << 2 << true << "-0.38";
    QTest::newRow("carry trimmed to a whole number") << 9.99999999 << 4 << false << "10";
    QTest::newRow("smallest subnormal") << 5e-324 << 8 << true << "0.00000000";
    // Twenty decimals show the exact binary value of 0.1 rather than a shorter form.
    QTest::newRow("exact digits of 0.1") << 0.1 << 20 << true << "0.10000000000000000555";
    QTest::newRow("twenty digits")
        << 12345678901234567890.0 << 0 << true << "12'345'678'901'234'567'168";
    // NaN gives an en dash whatever the other arguments, and infinities give ∞ with their sign.
    QTest::newRow("not a number") << std::nan("") << 4 << true << "–";
    QTest::newRow("not a number trimmed") << std::nan("") << 4 << false << "–";
    QTest::newRow("infinity") << inf << 4 << true << "∞";
    QTest::newRow("negative infinity") << -inf << 4 << true << "-∞";
    QTest::newRow("negative infinity no decimals") << -inf << 0 << false << "-∞";
}

void FormatterTest::formats() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, fixed);
    QFETCH(QString, text);
    QCOMPARE(FormatiereMitDezimalstellen(value, decimals, fixed), text);
}

void FormatterTest::darkens_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("outRed");
    QTest::addColumn<int>("outGreen");
    QTest::addColumn<int>("outBlue");

    // Each channel is multiplied by 1 - factor and its fraction cut off: 248 × 0.8 = 198.4 gives
    // 198, and 255 × 0.5 = 127.5 gives 127.
    QTest::newRow("stripe lines") << 245 << 248 << 255 << 0 << 0.2 << 196 << 198 << 204;
    QTest::newRow("input box outline") << 255 << 255 << 204 << 0 << 0.4 << 153 << 153 << 122;
    QTest::newRow("white halves down") << 255 << 255 << 255 << 0 << 0.5 << 127 << 127 << 127;
    QTest::newRow("factor 0 keeps") << 10 << 20 << 30 << 0 << 0.0 << 10 << 20 << 30;
    QTest::newRow("factor 1 black") << 10 << 20 << 30 << 0 << 1.0 << 0 << 0 << 0;
    QTest::newRow("translucent made opaque") << 200 << 100 << 50 << 128 << 0.5 << 100 << 50 << 25;
}

void FormatterTest::darkens() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, alpha);
    QFETCH(double, factor);
    QFETCH(int, outRed);
    QFETCH(int, outGreen);
    QFETCH(int, outBlue);
    const Color out = DarkerColor(Color::RGB(red, green, blue, alpha), factor);
    // The result's alpha is 0 whatever the input alpha, as the row with 128 shows.
    QCOMPARE(out, Color::RGB(outRed, outGreen, outBlue, 0));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(FormatterTest)
#include "test_formatter.moc"
