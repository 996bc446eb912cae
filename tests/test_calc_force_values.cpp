// Tests of the calculation's numbers, bit for bit: reference angles, the near-zero rule,
// components, moments, checked rows, the resultant and the memo of earlier passes.
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <limits>

#include "calc/ForceCalculation.h"
#include "platform/base/Text.h"

// The numbers of the calculation, bit for bit, with PI = 3.14159265 as the program uses it.
namespace {

// Passed as pi everywhere; because it is slightly below the true pi, angles such as 90 and 180
// come out a hair off in several rows below.
constexpr double kPi = 3.14159265;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Every row is named "F" and has no position unless x and y are given; the braces follow the field
// order name, force, angle, checkbox, x, y.
ForceRowInput force(const QString& kN, const QString& degrees, const QString& x = {},
                    const QString& y = {}, bool checked = false) {
    return ForceRowInput{QStringLiteral("F"), kN, degrees, checked, x, y};
}

// Runs one row alone through ComputeForce, at four decimals unless told otherwise.
ForceQuantities compute(const ForceRowInput& row, std::int64_t decimals = 4) {
    return ComputeForce(row, DisplayForm{decimals}, kPi);
}

// Same double, NaN included, and the same sign of zero.
bool identical(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

class ForceValuesTest : public QObject {
    Q_OBJECT

  private slots:
    void referenceAngle_data();
    void referenceAngle();
    void hugeAnglesTakeNoTime();
    void nearZeroRule_data();
    void nearZeroRule();
    void suffixes();
    void components_data();
    void components();
    void moments_data();
    void moments();
    void checkedRows_data();
    void checkedRows();
    void resultant_data();
    void resultant();
    void passesAreRepeatable();
    void rememberedRowsGiveWhatAFreshPassGives();
};

// The expected reference is angle + 180 brought into one turn: -200 gives -20 and so 340, 900
// gives 1080 and so 0, 539.5 gives 719.5 and so 359.5; an empty text acts as 0 and an infinite
// angle gives NaN with a dash in the cell.
void ForceValuesTest::referenceAngle_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("cell");
    QTest::newRow("0") << "0" << 4 << 180.0 << "180.0000";
    QTest::newRow("empty") << "" << 4 << 180.0 << "180.0000";
    QTest::newRow("180") << "180" << 4 << 0.0 << "0.0000";
    QTest::newRow("270") << "270" << 4 << 90.0 << "90.0000";
    QTest::newRow("-90") << "-90" << 4 << 90.0 << "90.0000";
    QTest::newRow("-180") << "-180" << 4 << 0.0 << "0.0000";
    QTest::newRow("-200") << "-200" << 4 << 340.0 << "340.0000";
    QTest::newRow("900") << "900" << 4 << 0.0 << "0.0000";
    QTest::newRow("539.5") << "539.5" << 4 << 359.5 << "359.5000";
    QTest::newRow("-540: a positive zero") << "-540" << 4 << 0.0 << "0.0000";
    QTest::newRow("-900") << "-900" << 4 << 0.0 << "0.0000";
    // 179.99999 + 180 stays below 360 as a number, yet its four-decimal cell reads 360.0000.
    QTest::newRow("rounds up in the cell") << "179.99999" << 4 << 179.99999 + 180 << "360.0000";
    // A sum a hair below zero is expected as exactly 360, not as a value just under it.
    QTest::newRow("tiny negative sum becomes 360")
        << "-180.00000000000003" << 4 << 360.0 << "360.0000";
    // 192.6 is kept as it is but shows as 193 at no decimals.
    QTest::newRow("no decimals") << "12.6" << 0 << 180.0 + 12.6 << "193";
    // Only the leading digits count: "12abc" is read as 12, giving 192.
    QTest::newRow("numeric prefix") << "12abc" << 4 << 192.0 << "192.0000";
    QTest::newRow("2^53") << "9007199254740992" << 4 << 212.0 << "212.0000";
    QTest::newRow("infinite") << "1e999" << 4 << kNaN << "–";
    QTest::newRow("negative infinite") << "-1e999" << 4 << kNaN << "–";
}

void ForceValuesTest::referenceAngle() {
    QFETCH(QString, angle);
    QFETCH(int, decimals);
    QFETCH(double, reference);
    QFETCH(QString, cell);
    const ForcePass pass = RunForcePass({force("10", angle)}, decimals, kPi);
    const ForceQuantities q = compute(force("10", angle), decimals);
    // The number comes from ComputeForce alone, the cell text from a whole pass over the same row.
    QVERIFY2(identical(q.referenceAngle, reference), qPrintable(QString::number(q.referenceAngle)));
    QCOMPARE(pass.cells[0].referenceAngle, cell);
}

// The reduction is one step: angles far beyond any count of turns return at once.
void ForceValuesTest::hugeAnglesTakeNoTime() {
    // Five reductions must finish within a second, which a reduction that takes off one turn at a
    // time could not do for 1e300.
    QElapsedTimer clock;
    clock.start();
    for (const char* angle : {"1e300", "-1e300", "99999999999999.5", "1e308", "-1.7e308"}) {
        const double r = compute(force("10", angle)).referenceAngle;
        QVERIFY2(r >= 0 && r < 360, angle);
        // The reference equals ReduceToFullTurn of the read angle plus 180, so the calculation
        // reduces with that same function.
        QCOMPARE(r, ReduceToFullTurn(Val(QString::fromLatin1(angle)) + 180));
    }
    QVERIFY(clock.elapsed() < 1000);
    // Non-finite input cannot be reduced and gives NaN.
    QVERIFY(std::isnan(ReduceToFullTurn(kInf)));
    QVERIFY(std::isnan(ReduceToFullTurn(-kInf)));
    QVERIFY(std::isnan(ReduceToFullTurn(kNaN)));
    // The sum is 100000000000179.5; 280 + 179.5 = 459.5, and taking off one more turn gives 99.5.
    QCOMPARE(ReduceToFullTurn(99999999999999.5 + 180), 99.5);  // 10^14 leaves 280
}

// Magnitudes below 1e-7 become a positive zero, negative zero included; the bound itself, NaN and
// infinities pass unchanged.
void ForceValuesTest::nearZeroRule_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("result");
    QTest::newRow("below the bound") << 9.99e-8 << 0.0;
    QTest::newRow("negative below the bound") << -9.99e-8 << 0.0;
    QTest::newRow("negative zero") << -0.0 << 0.0;
    QTest::newRow("at the bound") << 1e-7 << 1e-7;
    QTest::newRow("negative at the bound") << -1e-7 << -1e-7;
    QTest::newRow("not a number") << kNaN << kNaN;
    QTest::newRow("infinity") << -kInf << -kInf;
}

void ForceValuesTest::nearZeroRule() {
    QFETCH(double, value);
    QFETCH(double, result);
    QVERIFY(identical(NearZero(value), result));
}

void ForceValuesTest::suffixes() {
    // The sense follows the sign alone, so even 1e-300 counts as counterclockwise; negative zero
    // and NaN have none.
    QCOMPARE(RotationSense(1e-300), u" (↺ gegen den Uhrzeigersinn)");
    QCOMPARE(RotationSense(-1e-300), u" (↻ im Uhrzeigersinn)");
    QCOMPARE(RotationSense(-0.0), u" (keine Drehrichtung)");
    QCOMPARE(RotationSense(kNaN), u" (keine Drehrichtung)");
    // Arrows likewise follow the sign: zero of either sign and NaN get no arrow.
    QCOMPARE(XArrow(1), u" →");
    QCOMPARE(XArrow(-1), u" ←");
    QVERIFY(XArrow(-0.0).isEmpty() && XArrow(kNaN).isEmpty());
    QCOMPARE(YArrow(1), u" ↑");
    QCOMPARE(YArrow(-1), u" ↓");
    QVERIFY(YArrow(0.0).isEmpty() && YArrow(kNaN).isEmpty());
}

// Expected cosines and sines are exact doubles. With the truncated pi the cosine of 90° is about
// 1.8e-9, yet it is expected as exactly 0, so cos and sin are brought to zero as the components
// are; 30° gives a sine of 0.499999999481858 rather than 0.5.
void ForceValuesTest::components_data() {
    QTest::addColumn<QString>("kN");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("cosAlpha");
    QTest::addColumn<double>("sinAlpha");
    QTest::addColumn<QStringList>("cells");  // 5 to 8
    QTest::newRow("90") << "10"
                        << "90" << 0.0 << 1.0
                        << QStringList{"0.0000", "1.0000", "0.0000", "10.0000"};
    QTest::newRow("180") << "10"
                         << "180" << -1.0 << 0.0
                         << QStringList{"-1.0000", "0.0000", "-10.0000", "0.0000"};
    QTest::newRow("270") << "10"
                         << "270" << 0.0 << -1.0
                         << QStringList{"0.0000", "-1.0000", "0.0000", "-10.0000"};
    QTest::newRow("360") << "10"
                         << "360" << 1.0 << 0.0
                         << QStringList{"1.0000", "0.0000", "10.0000", "0.0000"};
    QTest::newRow("30") << "10"
                        << "30" << std::cos((kPi / 180) * 30) << 0.499999999481858
                        << QStringList{"0.8660", "0.5000", "8.6603", "5.0000"};
    // 720 is not reduced first: its cosine is 0.9999999999999999, and it still shows as 1.0000.
    QTest::newRow("720 is used as it stands")
        << "10"
        << "720" << 0.9999999999999999 << 0.0
        << QStringList{"1.0000", "0.0000", "10.0000", "0.0000"};
    // 5e-8 kN times 1 falls below the bound and becomes 0, while -2e-5 kN stays and shows as
    // -0.0000.
    QTest::newRow("tiny force gives no component")
        << "0.00000005"
        << "0" << 1.0 << 0.0 << QStringList{"1.0000", "0.0000", "0.0000", "0.0000"};
    QTest::newRow("small component keeps its sign")
        << "-0.00002"
        << "0" << 1.0 << 0.0 << QStringList{"1.0000", "0.0000", "-0.0000", "0.0000"};
    QTest::newRow("grouped") << "1234.5"
                             << "0" << 1.0 << 0.0
                             << QStringList{"1.0000", "0.0000", "1'234.5000", "0.0000"};
}

void ForceValuesTest::components() {
    QFETCH(QString, kN);
    QFETCH(QString, angle);
    QFETCH(double, cosAlpha);
    QFETCH(double, sinAlpha);
    QFETCH(QStringList, cells);
    const ForceQuantities q = compute(force(kN, angle));
    QVERIFY(identical(q.cosAlpha, cosAlpha));
    QVERIFY(identical(q.sinAlpha, sinAlpha));
    // Each component is the force times cos or sin, passed through the near-zero rule.
    QVERIFY(identical(q.fx, NearZero(Val(kN) * cosAlpha)));
    QVERIFY(identical(q.fy, NearZero(Val(kN) * sinAlpha)));
    const ForceRowCells c = RunForcePass({force(kN, angle)}, 4, kPi).cells[0];
    QCOMPARE((QStringList{c.cosAlpha, c.sinAlpha, c.fx, c.fy}), cells);
}

// The moment is x·Fy − y·Fx: 2 · 10 = 20 for the upward force, −(2 · 10) = −20 for the rightward
// one.
void ForceValuesTest::moments_data() {
    QTest::addColumn<ForceRowInput>("row");
    QTest::addColumn<double>("moment");
    QTest::addColumn<QString>("cell");
    QTest::newRow("up at X 2") << force("10", "90", "2", "0") << 20.0 << "20.0000";
    QTest::newRow("right at Y 2") << force("10", "0", "0", "2") << -20.0 << "-20.0000";
    // At 45° with x = y = 1 the moment is Fy − Fx, which the truncated pi leaves at −1.27e-8; it
    // is expected unzeroed although it lies below 1e-7, so moments skip the near-zero rule.
    QTest::newRow("through the origin at 45")
        << force("10", "45", "1", "1") << -1.2691835138411989e-08 << "-0.0000";
    QTest::newRow("no position") << force("10", "30") << 0.0 << "0.0000";
}

void ForceValuesTest::moments() {
    QFETCH(ForceRowInput, row);
    QFETCH(double, moment);
    QFETCH(QString, cell);
    const ForcePass pass = RunForcePass({row}, 4, kPi);
    QVERIFY2(identical(compute(row).moment, moment),
             qPrintable(QString::number(compute(row).moment, 'g', 17)));
    QCOMPARE(pass.cells[0].moment, cell);
    // With one row the sum of moments is that row's moment.
    QVERIFY(identical(pass.results.sumMoment, moment));
}

// A checked row uses its reference angle as cell 4 shows it, rounded to the decimals.
void ForceValuesTest::checkedRows_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("effective");
    QTest::addColumn<QString>("cell");
    // 190.4 keeps its decimals at four but becomes 190 at none, because the used angle is the
    // rounded cell value.
    QTest::newRow("10.4") << "10.4" << 4 << 190.4 << "190.4000";
    QTest::newRow("10.4 without decimals") << "10.4" << 0 << 190.0 << "190";
    QTest::newRow("rounds to a full turn") << "179.99999" << 4 << 360.0 << "360.0000";
    QTest::newRow("30") << "30" << 4 << 210.0 << "210.0000";
    QTest::newRow("infinite angle reads the dash as 0") << "1e999" << 4 << 0.0 << "–";
}

void ForceValuesTest::checkedRows() {
    QFETCH(QString, angle);
    QFETCH(int, decimals);
    QFETCH(double, effective);
    QFETCH(QString, cell);
    const ForcePass pass =
        RunForcePass({force("10", angle, {}, {}, true), force("10", angle)}, decimals, kPi);
    QVERIFY(
        identical(compute(force("10", angle, {}, {}, true), decimals).effectiveAngle, effective));
    QCOMPARE(pass.cells[0].referenceAngle, cell);
    QCOMPARE(pass.cells[1].referenceAngle, cell);  // the box does not change cell 4
    // An unchecked row uses its angle text as read, without reduction.
    QCOMPARE(compute(force("10", angle)).effectiveAngle, Val(angle));
}

// r is ΣM / R: 0 / 0 gives NaN for the empty table and −20 / 0 gives −∞ for the couple.
void ForceValuesTest::resultant_data() {
    QTest::addColumn<std::vector<ForceRowInput>>("rows");
    QTest::addColumn<std::vector<double>>("expected");  // ΣFx ΣFy ΣM R angle r
    QTest::newRow("empty table") << std::vector<ForceRowInput>{}
                                 << std::vector{0.0, 0.0, 0.0, 0.0, 0.0, kNaN};
    QTest::newRow("couple") << std::vector{force("10", "0", "0", "1"),
                                           force("10", "180", "0", "-1")}
                            << std::vector{0.0, 0.0, -20.0, 0.0, 0.0, -kInf};
    // atan2(10, 0) is exactly half the true pi, and turning it to degrees with 180 / kPi gives
    // 90.00000010283999; the force along negative x gives twice that excess.
    QTest::newRow("up") << std::vector{force("10", "90")}
                        << std::vector{0.0, 10.0, 0.0, 10.0, 90.00000010283999, 0.0};
    QTest::newRow("along negative x: a positive zero Fy")
        << std::vector{force("10", "180")}
        << std::vector{-10.0, 0.0, 0.0, 10.0, 180.00000020567998, 0.0};
    // F1 at y 2 with Fx −30 adds −2 · −30 = 60, F2 at x 1 with Fy 40 adds 40: ΣM 100, R 50, r 2.
    QTest::newRow("second quadrant")
        << std::vector{force("30", "180", "0", "2"), force("40", "90", "1", "0")}
        << std::vector{-30.0, 40.0, 100.0, 50.0, std::atan2(40.0, -30.0) * (180 / kPi), 2.0};
    QTest::newRow("third quadrant")
        << std::vector{force("12", "200", "1.5", "-2"), force("8", "250", "-1", "4")}
        << std::vector{-14.012472649887799, -11.621782627575918,
                       -10.246799755007469, 18.204813132973353,
                       -140.32808085807477, -10.246799755007469 / 18.204813132973353};
    // Fx does not cancel: 3.1e-8 is left.
    const double fy60 = 10 * std::sin((kPi / 180) * 60) + 10 * std::sin((kPi / 180) * 120);
    const double fx60 = 3.1088517538080396e-08;
    // R and the angle use the sums as they stand, the leftover hair of Fx included.
    QTest::newRow("60 and 120") << std::vector{force("10", "60"), force("10", "120")}
                                << std::vector{fx60,
                                               fy60,
                                               0.0,
                                               std::sqrt(fy60 * fy60 + fx60 * fx60),
                                               std::atan2(fy60, fx60) * (180 / kPi),
                                               0.0};
}

void ForceValuesTest::resultant() {
    QFETCH(std::vector<ForceRowInput>, rows);
    QFETCH(std::vector<double>, expected);
    const ResultantValues r = RunForcePass(rows, 4, kPi).results;
    const double got[] = {r.sumFx, r.sumFy, r.sumMoment, r.resultant, r.angle, r.leverArm};
    for (std::size_t i = 0; i < 6; ++i) {
        QVERIFY2(identical(got[i], expected[i]),
                 qPrintable(QStringLiteral("value %1: %2, expected %3")
                                .arg(i)
                                .arg(got[i], 0, 'g', 17)
                                .arg(expected[i], 0, 'g', 17)));
    }
}

void ForceValuesTest::passesAreRepeatable() {
    // Two passes over the same rows without a memo must write the same log, tooltips and cells.
    const std::vector rows{force("12", "200", "1.5", "-2"), force("8", "250", "-1", "4", true)};
    const ForcePass a = RunForcePass(rows, 3, kPi);
    const ForcePass b = RunForcePass(rows, 3, kPi);
    QCOMPARE(a.log, b.log);
    QCOMPARE(a.tooltips, b.tooltips);
    QCOMPARE(a.cells.size(), b.cells.size());
    QCOMPARE(a.cells[1].moment, b.cells[1].moment);
}

// A pass that takes unchanged rows from the memo of the passes before gives exactly what
// a fresh pass gives, whatever changed in between.
void ForceValuesTest::rememberedRowsGiveWhatAFreshPassGives() {
    std::vector rows{force("12", "200", "1.5", "-2"), force("8", "250", "-1", "4", true),
                     force("5", "30"), force("7", "1e999")};
    // The memo lives across every check below, while each fresh pass starts without one.
    ForcePassMemo memo;
    const auto check = [&](std::int64_t decimals, double pi = kPi) {
        const ForcePass remembered = RunForcePass(rows, decimals, pi, memo);
        const ForcePass fresh = RunForcePass(rows, decimals, pi);
        QCOMPARE(remembered.log, fresh.log);
        QCOMPARE(remembered.tooltips, fresh.tooltips);
        // Cells are compared whole with ==.
        QVERIFY(remembered.cells == fresh.cells);
        const ResultantValues& a = remembered.results;
        const ResultantValues& b = fresh.results;
        QVERIFY(identical(a.sumFx, b.sumFx) && identical(a.sumFy, b.sumFy) &&
                identical(a.sumMoment, b.sumMoment) && identical(a.resultant, b.resultant) &&
                identical(a.angle, b.angle) && identical(a.leverArm, b.leverArm));
    };
    check(4);
    check(4);  // nothing changed
    // One angle changes; the next check changes a checkbox and a name.
    rows[1].angle = QStringLiteral("251");
    check(4);
    rows[2].useReferenceAngle = true;
    rows[3].name = QStringLiteral("F9");
    check(4);
    rows.erase(rows.begin());  // every row moves up one place
    check(4);
    // A row with an x but no y is appended.
    rows.push_back(force("3", "-30", "2"));
    check(4);
    check(2);  // other decimals: every number is written anew
    // Only pi differs from the previous check, and the remembered rows must still match a fresh
    // pass.
    check(2, 3.14);
    // An emptied table, then a single row again.
    rows.clear();
    check(2);
    rows.push_back(force("1", "90"));
    check(2);
}

QTEST_GUILESS_MAIN(ForceValuesTest)
#include "test_calc_force_values.moc"
