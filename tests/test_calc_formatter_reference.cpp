// Tests of the number formatter against Qt's own fixed conversion, on chosen and random values.
#include <QTest>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "app/Formatting.h"

// The formatter takes an exact integer path for speed. Qt's fixed conversion, which
// rounds the exact binary value with halves away from zero, is the reference it must
// match character for character.
namespace {

QString grouped(const QString& whole) {
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            out.append(u'\'');
        }
        out.append(whole[i]);
    }
    return out;
}

QString reference(double value, std::int64_t decimals, bool fixed) {
    const int places = static_cast<int>(std::clamp<std::int64_t>(decimals, 0, 1100));
    const QString digits = QString::number(std::fabs(value), 'f', places);
    const QStringList parts = digits.split(u'.');
    QString fraction;
    if (places > 0 && parts.size() > 1) {
        fraction = parts[1];
        if (!fixed) {
            while (fraction.endsWith(u'0')) {
                fraction.chop(1);
            }
        }
        if (!fraction.isEmpty() || fixed) {
            fraction.prepend(u'.');
        }
    }
    return (value < 0 ? QStringLiteral("-") : QString()) + grouped(parts[0]) + fraction;
}

double fromBits(std::uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

}  // namespace

class FormatterReferenceTest : public QObject {
    Q_OBJECT

  private slots:
    void matchesQtOnChosenValues_data();
    void matchesQtOnChosenValues();
    void matchesQtOnRandomValues();
};

void FormatterReferenceTest::matchesQtOnChosenValues_data() {
    QTest::addColumn<double>("value");
    // Exact halves at several places, their neighbours, carries, the limits of the exact
    // path (2^63, 10^19 scaling, subnormals) and values on either side of them.
    const double values[] = {0.5,
                             1.5,
                             2.5,
                             0.125,
                             0.375,
                             1.0 / 1024,
                             9.5,
                             99.5,
                             999.5,
                             0.05,
                             0.15,
                             2.675,
                             1.005,
                             9.9999999999,
                             999999.99995,
                             4503599627370495.5,
                             4503599627370496.0,
                             9007199254740993.0,
                             9223372036854775808.0,
                             18446744073709551616.0,
                             1e19,
                             1e20,
                             1e22,
                             1.7976931348623157e308,
                             5e-324,
                             2.2250738585072014e-308,
                             1e-9,
                             4.9999999999999996e-9,
                             5e-9,
                             123456789.123456789};
    for (double v : values) {
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
        QTest::newRow(qPrintable(QString::number(-v, 'g', 17))) << -v;
    }
}

void FormatterReferenceTest::matchesQtOnChosenValues() {
    QFETCH(double, value);
    for (int decimals = -1; decimals <= 24; ++decimals) {
        for (bool fixed : {true, false}) {
            QCOMPARE(FormatiereMitDezimalstellen(value, decimals, fixed),
                     reference(value, decimals, fixed));
        }
    }
}

void FormatterReferenceTest::matchesQtOnRandomValues() {
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int> decimalsOf(0, 20);
    std::uniform_int_distribution<std::int64_t> wholeOf(-2'000'000, 2'000'000);
    std::uniform_int_distribution<int> powerOf(1, 40);
    for (int i = 0; i < 60'000; ++i) {
        double value = 0;
        switch (i % 4) {
            case 0:  // any bit pattern that is a finite number
                do {
                    value = fromBits(random());
                } while (!std::isfinite(value));
                break;
            case 1:  // dyadic fractions: many exact halves
                value = std::ldexp(static_cast<double>(wholeOf(random)), -powerOf(random));
                break;
            case 2:  // decimal-looking values as a table holds them
                value = static_cast<double>(wholeOf(random)) / 10'000.0;
                break;
            default:  // products as the calculation makes them
                value = static_cast<double>(wholeOf(random)) * std::cos(static_cast<double>(i));
                break;
        }
        const int decimals = decimalsOf(random);
        const bool fixed = (i & 1) == 0;
        const QString got = FormatiereMitDezimalstellen(value, decimals, fixed);
        const QString want = reference(value, decimals, fixed);
        if (got != want) {
            QFAIL(qPrintable(QStringLiteral("%1 at %2: %3, expected %4")
                                 .arg(QString::number(value, 'g', 17))
                                 .arg(decimals)
                                 .arg(got, want)));
        }
    }
}

QTEST_GUILESS_MAIN(FormatterReferenceTest)
#include "test_calc_formatter_reference.moc"
