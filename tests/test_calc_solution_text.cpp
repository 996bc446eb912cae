// Tests of the solution text: each force's block, the moment line, the results block and
// how the direction of the resultant is classed.
#include <QTest>
#include <limits>

#include "calc/ForceCalculation.h"
#include "calc/SolutionText.h"

// The solution text, line for line as the learner reads it.
namespace {

// Passed as pi to every pass, so shown angles carry its small shortfall.
constexpr double kPi = 3.14159265;

// This helper takes a name for the row; positions default to empty.
ForceRowInput force(const QString& name, const QString& kN, const QString& degrees,
                    const QString& x = {}, const QString& y = {}, bool checked = false) {
    return ForceRowInput{name, kN, degrees, checked, x, y};
}

// Only the log of the pass is kept, at four decimals unless told otherwise.
QString logOf(const std::vector<ForceRowInput>& rows, std::int64_t decimals = 4) {
    return RunForcePass(rows, decimals, kPi).log;
}

// The block of the first force: every line up to its separator, each with its line end.
QString firstBlock(const QString& log) {
    // The separator is 39 hyphens and a line end; the first block runs up to and including the
    // first separator.
    const QString separator = QStringLiteral("---------------------------------------\n");
    return log.left(log.indexOf(separator) + separator.size());
}

// The results block: everything from its heading to the end.
QString resultsOf(const QString& log) {
    // Starts at the results heading, so it is everything after the last force block.
    return log.mid(log.indexOf(QStringLiteral("Gesamtergebnisse:\n")));
}

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    lines.removeLast();  // after the last line end
    return lines;
}

QString joined(const QStringList& lines) {
    // The trailing line end matches the log, where every line ends in one.
    return lines.join(u'\n') + u'\n';
}

}  // namespace

class SolutionTextTest : public QObject {
    Q_OBJECT

  private slots:
    void forceBlock_data();
    void forceBlock();
    void momentLine_data();
    void momentLine();
    void resultsBlock_data();
    void resultsBlock();
    void resultsTail_data();
    void resultsTail();
    void referenceQuadrantBounds_data();
    void referenceQuadrantBounds();
    void directionWithoutNumbers();
    void blocksFollowEachOther();
};

// Numbers are computed from full values, and each is rounded only when shown.
void SolutionTextTest::forceBlock_data() {
    QTest::addColumn<ForceRowInput>("row");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("lines");

    const ForceRowInput f1 = force("F1", "10", "30", "2", "1");
    // 30° is 0.5235987... rad, shown 0.5236; Fx is 10 · 0.8660254 = 8.6603 and the moment 2 · 5 −
    // 1 · 8.6603 = 1.3397.
    QTest::newRow("F1") << f1 << 4
                        << QStringList{
                               "Berechnung für Kraft F1:",
                               "  Verwendeter Winkel (Grad): 30.0000°",
                               "    • Winkel (Rad) = 30.0000 * π / 180 = 0.5236",
                               "    • cos(α) = cos(0.5236) = 0.8660",
                               "    • sin(α) = sin(0.5236) = 0.5000",
                               "    • Fx = 10.0000 * 0.8660 = 8.6603 kN →",
                               "    • Fy = 10.0000 * 0.5000 = 5.0000 kN ↑",
                               "    • Moment = (2.0000 * 5.0000) - (1.0000 * 8.6603) = 1.3397 kNm "
                               "(↺ gegen den Uhrzeigersinn)",
                               "---------------------------------------"};
    // At no decimals each shown number is rounded from its full value, so the shown products do
    // not multiply out: 10 · 1 = 9 and 10 · 0 = 5 because cos is 0.866 and sin 0.5 before
    // rounding.
    QTest::newRow("F1 without decimals")
        << f1 << 0
        << QStringList{"Berechnung für Kraft F1:",
                       "  Verwendeter Winkel (Grad): 30°",
                       "    • Winkel (Rad) = 30 * π / 180 = 1",
                       "    • cos(α) = cos(1) = 1",
                       "    • sin(α) = sin(1) = 0",
                       "    • Fx = 10 * 1 = 9 kN →",
                       "    • Fy = 10 * 0 = 5 kN ↑",
                       "    • Moment = (2 * 5) - (1 * 9) = 1 kNm (↺ gegen den Uhrzeigersinn)",
                       "---------------------------------------"};
    // The reference angle as read back from cell 4; the 30 of cell 2 is not shown.
    QTest::newRow("checked row") << force("F2", "10", "30", "", "", true) << 4
                                 << QStringList{"Berechnung für Kraft F2:",
                                                "  Verwendeter Winkel (Grad): 210.0000°",
                                                "    • Winkel (Rad) = 210.0000 * π / 180 = 3.6652",
                                                "    • cos(α) = cos(3.6652) = -0.8660",
                                                "    • sin(α) = sin(3.6652) = -0.5000",
                                                "    • Fx = 10.0000 * -0.8660 = -8.6603 kN ←",
                                                "    • Fy = 10.0000 * -0.5000 = -5.0000 kN ↓",
                                                "    • Moment =  = 0.0000 kNm (keine Drehrichtung)",
                                                "---------------------------------------"};
    // An empty name leaves "Kraft :"; 1500 and its Fx of 1'299.04 are grouped by thousands; with
    // no position the moment expression is empty.
    QTest::newRow("grouping, empty name, force along no axis")
        << force("", "1500", "30") << 2
        << QStringList{"Berechnung für Kraft :",
                       "  Verwendeter Winkel (Grad): 30.00°",
                       "    • Winkel (Rad) = 30.00 * π / 180 = 0.52",
                       "    • cos(α) = cos(0.52) = 0.87",
                       "    • sin(α) = sin(0.52) = 0.50",
                       "    • Fx = 1'500.00 * 0.87 = 1'299.04 kN →",
                       "    • Fy = 1'500.00 * 0.50 = 750.00 kN ↑",
                       "    • Moment =  = 0.00 kNm (keine Drehrichtung)",
                       "---------------------------------------"};
    // Components of zero carry no arrow and no minus sign.
    QTest::newRow("along the y axis")
        << force("F", "10", "270") << 4
        << QStringList{"Berechnung für Kraft F:",
                       "  Verwendeter Winkel (Grad): 270.0000°",
                       "    • Winkel (Rad) = 270.0000 * π / 180 = 4.7124",
                       "    • cos(α) = cos(4.7124) = 0.0000",
                       "    • sin(α) = sin(4.7124) = -1.0000",
                       "    • Fx = 10.0000 * 0.0000 = 0.0000 kN",
                       "    • Fy = 10.0000 * -1.0000 = -10.0000 kN ↓",
                       "    • Moment =  = 0.0000 kNm (keine Drehrichtung)",
                       "---------------------------------------"};
}

void SolutionTextTest::forceBlock() {
    QFETCH(ForceRowInput, row);
    QFETCH(int, decimals);
    QFETCH(QStringList, lines);
    // The whole first block is compared as one string, line ends included.
    QCOMPARE(firstBlock(logOf({row}, decimals)), joined(lines));
}

// A product appears in the moment line only when it is not zero; a lone y product is written with
// its minus in front.
void SolutionTextTest::momentLine_data() {
    QTest::addColumn<ForceRowInput>("row");
    QTest::addColumn<QString>("line");
    // At 0° Fy is 0, so x · Fy drops out and only −(y · Fx) = −(2 · 10) remains.
    QTest::newRow("only the Y product, with the minus it takes")
        << force("a", "10", "0", "3", "2")
        << "    • Moment = -(2.0000 * 10.0000) = -20.0000 kNm (↻ im Uhrzeigersinn)";
    // At 90° the zeroed cosine makes Fx 0, which removes y · Fx.
    QTest::newRow("only the X product")
        << force("b", "10", "90", "2", "5")
        << "    • Moment = (2.0000 * 10.0000) = 20.0000 kNm (↺ gegen den Uhrzeigersinn)";
    // Here y is 0 and Fy is 0, so both products drop out and nothing stands between the equals
    // signs.
    QTest::newRow("neither product")
        << force("c", "10", "0", "3", "0") << "    • Moment =  = 0.0000 kNm (keine Drehrichtung)";
    // Both products are about 7.0711; their difference of about −1.27e-8 shows as −0.0000 yet
    // counts as clockwise, since the sense follows the full value.
    QTest::newRow("products that differ below the shown digits")
        << force("d", "10", "45", "1", "1")
        << "    • Moment = (1.0000 * 7.0711) - (1.0000 * 7.0711) = -0.0000 kNm (↻ im "
           "Uhrzeigersinn)";
    // Fx = −14.1421 and Fy = 14.1421: (−1 · 14.1421) − (2 · −14.1421) = 14.1421, with negative
    // factors written bare inside the brackets.
    QTest::newRow("negative factors keep their sign inside")
        << force("e", "20", "135", "-1", "2")
        << "    • Moment = (-1.0000 * 14.1421) - (2.0000 * -14.1421) = 14.1421 kNm (↺ gegen den "
           "Uhrzeigersinn)";
    // At 180° Fy is 0 and Fx is −10, so only −(2 · −10) = 20 remains, counterclockwise.
    QTest::newRow("only a negative Y product")
        << force("f", "10", "180", "3", "2")
        << "    • Moment = -(2.0000 * -10.0000) = 20.0000 kNm (↺ gegen den Uhrzeigersinn)";
}

void SolutionTextTest::momentLine() {
    QFETCH(ForceRowInput, row);
    QFETCH(QString, line);
    // Index 7 is the moment line of the first block.
    QCOMPARE(linesOf(logOf({row}))[7], line);
}

void SolutionTextTest::resultsBlock_data() {
    QTest::addColumn<std::vector<ForceRowInput>>("rows");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("lines");

    // Two fixed lines that stand in every results block below.
    const QString fixed5 = "    • Berechnung des resultierenden Winkels und des Referenzwinkels:";
    const QString fixed6 =
        "      ATan2 wird verwendet, um sicherzustellen, dass das Ergebnis korrekt in allen vier "
        "Quadranten ist.";
    // atan2(40, −30) is 126.8699°, in the second quadrant by the signs of the sums; adding 180
    // gives 306.8699°, in the fourth.
    QTest::newRow("second quadrant")
        << std::vector{force("F1", "30", "180", "0", "2"), force("F2", "40", "90", "1", "0")} << 4
        << QStringList{"Gesamtergebnisse:",
                       "  Summe Fx: -30.0000 kN",
                       "  Summe Fy: 40.0000 kN",
                       "    • R = √(-30.0000² + 40.0000²) = 50.0000 kN",
                       fixed5,
                       fixed6,
                       "      Für Summe Fy: 40.0000 und Summe Fx: -30.0000:",
                       "      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Hauptwinkel = ATan2(40.0000, -30.0000) * (180 / π) = 126.8699°",
                       "      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).",
                       "    • Referenzwinkel = 126.8699° + 180° = 306.8699°",
                       "  Summe der Momente: 100.0000 kNm  (↺ gegen den Uhrzeigersinn)",
                       "    • r = 100.0000 kNm / 50.0000 kN = 2.0000 m"};
    // Each value is rounded from its full value: 126.87 shows as 127 and 306.87 as 307.
    QTest::newRow("second quadrant without decimals")
        << std::vector{force("F1", "30", "180", "0", "2"), force("F2", "40", "90", "1", "0")} << 0
        << QStringList{"Gesamtergebnisse:",
                       "  Summe Fx: -30 kN",
                       "  Summe Fy: 40 kN",
                       "    • R = √(-30² + 40²) = 50 kN",
                       fixed5,
                       fixed6,
                       "      Für Summe Fy: 40 und Summe Fx: -30:",
                       "      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Hauptwinkel = ATan2(40, -30) * (180 / π) = 127°",
                       "      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).",
                       "    • Referenzwinkel = 127° + 180° = 307°",
                       "  Summe der Momente: 100 kNm  (↺ gegen den Uhrzeigersinn)",
                       "    • r = 100 kNm / 50 kN = 2 m"};
    // Both sums are negative, so the third quadrant; −140.3281 + 180 = 39.6719 lies in the first;
    // r keeps the sign of ΣM: −10.2468 / 18.2048 = −0.5629.
    QTest::newRow("third quadrant")
        << std::vector{force("F1", "12", "200", "1.5", "-2"), force("F2", "8", "250", "-1", "4")}
        << 4
        << QStringList{"Gesamtergebnisse:",
                       "  Summe Fx: -14.0125 kN",
                       "  Summe Fy: -11.6218 kN",
                       "    • R = √(-14.0125² + -11.6218²) = 18.2048 kN",
                       fixed5,
                       fixed6,
                       "      Für Summe Fy: -11.6218 und Summe Fx: -14.0125:",
                       "      → Der Winkel liegt im dritten Quadranten (180° bis 270°).",
                       "    • Hauptwinkel = ATan2(-11.6218, -14.0125) * (180 / π) = -140.3281°",
                       "      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).",
                       "    • Referenzwinkel = -140.3281° + 180° = 39.6719°",
                       "  Summe der Momente: -10.2468 kNm  (↻ im Uhrzeigersinn)",
                       "    • r = -10.2468 kNm / 18.2048 kN = -0.5629 m"};
    // The angle is undefined, yet atan2(0, 0) is 0 and its reference angle 180.
    QTest::newRow("empty table")
        << std::vector<ForceRowInput>{} << 4
        << QStringList{"Gesamtergebnisse:",
                       "  Summe Fx: 0.0000 kN",
                       "  Summe Fy: 0.0000 kN",
                       "    • R = √(0.0000² + 0.0000²) = 0.0000 kN",
                       fixed5,
                       fixed6,
                       "      Für Summe Fy: 0.0000 und Summe Fx: 0.0000:",
                       "      → Der Winkel ist nicht definiert, da Fx und Fy beide 0 sind.",
                       "    • Hauptwinkel = ATan2(0.0000, 0.0000) * (180 / π) = 0.0000°",
                       "      → Der Referenzwinkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Referenzwinkel = 0.0000° + 180° = 180.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 0.0000 kN = – m"};
    // Zero sums with a moment of −20: r is −20 / 0, shown as −∞.
    QTest::newRow("couple")
        << std::vector{force("F1", "10", "0", "0", "1"), force("F2", "10", "180", "0", "-1")} << 4
        << QStringList{"Gesamtergebnisse:",
                       "  Summe Fx: 0.0000 kN",
                       "  Summe Fy: 0.0000 kN",
                       "    • R = √(0.0000² + 0.0000²) = 0.0000 kN",
                       fixed5,
                       fixed6,
                       "      Für Summe Fy: 0.0000 und Summe Fx: 0.0000:",
                       "      → Der Winkel ist nicht definiert, da Fx und Fy beide 0 sind.",
                       "    • Hauptwinkel = ATan2(0.0000, 0.0000) * (180 / π) = 0.0000°",
                       "      → Der Referenzwinkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Referenzwinkel = 0.0000° + 180° = 180.0000°",
                       "  Summe der Momente: -20.0000 kNm  (↻ im Uhrzeigersinn)",
                       "    • r = -20.0000 kNm / 0.0000 kN = -∞ m"};
}

// Compares from the heading to the end of the log.
void SolutionTextTest::resultsBlock() {
    QFETCH(std::vector<ForceRowInput>, rows);
    QFETCH(int, decimals);
    QFETCH(QStringList, lines);
    QCOMPARE(resultsOf(logOf(rows, decimals)), joined(lines));
}

// From the direction line on: how PI = 3.14159265 and sums that only look like zero are
// classed.
void SolutionTextTest::resultsTail_data() {
    QTest::addColumn<std::vector<ForceRowInput>>("rows");
    QTest::addColumn<QStringList>("lines");
    // The sums −5.4819 and 19.1421 place the direction in the second quadrant and its reference of
    // 285.98 in the fourth.
    QTest::newRow("second quadrant, third pair")
        << std::vector{force("F1", "10", "30", "2", "1"), force("F2", "20", "135", "0", "3")}
        << QStringList{"      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Hauptwinkel = ATan2(19.1421, -5.4819) * (180 / π) = 105.9805°",
                       "      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).",
                       "    • Referenzwinkel = 105.9805° + 180° = 285.9805°",
                       "  Summe der Momente: 43.7662 kNm  (↺ gegen den Uhrzeigersinn)",
                       "    • r = 43.7662 kNm / 19.9116 kN = 2.1980 m"};
    // Fy is exactly 0 with Fx positive, which counts as the first quadrant; a reference of exactly
    // 180 counts with the second.
    QTest::newRow("along x")
        << std::vector{force("F", "10", "0")}
        << QStringList{"      → Der Winkel liegt im ersten Quadranten (0° bis 90°).",
                       "    • Hauptwinkel = ATan2(0.0000, 10.0000) * (180 / π) = 0.0000°",
                       "      → Der Referenzwinkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Referenzwinkel = 0.0000° + 180° = 180.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 10.0000 kN = 0.0000 m"};
    // 90.0000001°: its reference angle lies a hair beyond 270.
    QTest::newRow("up")
        << std::vector{force("F", "10", "90")}
        << QStringList{"      → Der Winkel beträgt 90° (positive Y-Achse).",
                       "    • Hauptwinkel = ATan2(10.0000, 0.0000) * (180 / π) = 90.0000°",
                       "      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).",
                       "    • Referenzwinkel = 90.0000° + 180° = 270.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 10.0000 kN = 0.0000 m"};
    // A zeroed Fx picks an axis line rather than a quadrant, as for the upward force; here Fy is
    // negative, and −90.0000001 + 180 lies just below 90, in the first quadrant.
    QTest::newRow("down")
        << std::vector{force("F", "10", "270")}
        << QStringList{"      → Der Winkel beträgt 270° (negative Y-Achse).",
                       "    • Hauptwinkel = ATan2(-10.0000, 0.0000) * (180 / π) = -90.0000°",
                       "      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).",
                       "    • Referenzwinkel = -90.0000° + 180° = 90.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 10.0000 kN = 0.0000 m"};
    // 180.0000002°: its reference angle is a hair above 0 and so in the first quadrant.
    QTest::newRow("along negative x")
        << std::vector{force("F", "10", "180")}
        << QStringList{"      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Hauptwinkel = ATan2(0.0000, -10.0000) * (180 / π) = 180.0000°",
                       "      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).",
                       "    • Referenzwinkel = 180.0000° + 180° = 0.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 10.0000 kN = 0.0000 m"};
    // The sum of Fx is about 3.1e-8 and is not zeroed, so the direction counts as the first
    // quadrant and the reference falls in the third, where a single upward force gives the fourth.
    QTest::newRow("60 and 120 leave a positive hair of Fx")
        << std::vector{force("F1", "10", "60"), force("F2", "10", "120")}
        << QStringList{"      → Der Winkel liegt im ersten Quadranten (0° bis 90°).",
                       "    • Hauptwinkel = ATan2(17.3205, 0.0000) * (180 / π) = 90.0000°",
                       "      → Der Referenzwinkel liegt im dritten Quadranten (180° bis 270°).",
                       "    • Referenzwinkel = 90.0000° + 180° = 270.0000°",
                       "  Summe der Momente: 0.0000 kNm  (keine Drehrichtung)",
                       "    • r = 0.0000 kNm / 17.3205 kN = 0.0000 m"};
    // The sums stay tiny but not zero, so a quadrant and 135° are shown, r = ΣM / R comes out
    // 0.7071, and a moment shown as 0.0000 still counts as counterclockwise.
    QTest::newRow("45 and 225 do not cancel")
        << std::vector{force("F1", "10", "45", "1", "0"), force("F2", "10", "225", "1", "0")}
        << QStringList{"      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).",
                       "    • Hauptwinkel = ATan2(0.0000, -0.0000) * (180 / π) = 135.0000°",
                       "      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).",
                       "    • Referenzwinkel = 135.0000° + 180° = 315.0000°",
                       "  Summe der Momente: 0.0000 kNm  (↺ gegen den Uhrzeigersinn)",
                       "    • r = 0.0000 kNm / 0.0000 kN = 0.7071 m"};
}

void SolutionTextTest::resultsTail() {
    QFETCH(std::vector<ForceRowInput>, rows);
    QFETCH(QStringList, lines);
    const QStringList all = linesOf(resultsOf(logOf(rows)));
    // Index 7 of the results block is the direction line; everything from there on is compared.
    QCOMPARE(all.mid(7), lines);
}

// The reference is angle + 180 brought into one turn; each quadrant takes its upper bound, and a
// reference of exactly 0 gets no quadrant line.
void SolutionTextTest::referenceQuadrantBounds_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("line");
    const QString none;
    QTest::newRow("-180: reference angle 0, no line") << -180.0 << none;
    QTest::newRow("180: reference angle 0, no line") << 180.0 << none;
    QTest::newRow("-90: 90 belongs to the first")
        << -90.0 << "      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).";
    QTest::newRow("0: 180 belongs to the second")
        << 0.0 << "      → Der Referenzwinkel liegt im zweiten Quadranten (90° bis 180°).";
    QTest::newRow("90: 270 belongs to the third")
        << 90.0 << "      → Der Referenzwinkel liegt im dritten Quadranten (180° bis 270°).";
    // −179.9999999 gives a reference of 0.0000001, which lies in the first quadrant.
    QTest::newRow("just above -180")
        << -179.9999999 << "      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).";
}

void SolutionTextTest::referenceQuadrantBounds() {
    QFETCH(double, angle);
    QFETCH(QString, line);
    // Built by hand: negative Fx and positive Fy keep the direction line fixed, so only the angle
    // decides the quadrant line.
    ResultantValues r;
    r.sumFx = -1;
    r.sumFy = 1;
    r.resultant = 1;
    r.angle = angle;
    QString log;
    // The log starts empty, so index 0 is the heading and index 8 the main angle line.
    AppendResultsBlock(log, r, DisplayForm{4});
    const QStringList lines = linesOf(log);
    QVERIFY(lines[8].startsWith("    • Hauptwinkel = "));
    // Without a quadrant line the reference line moves up to index 9 and the block has 12 lines
    // instead of 13.
    if (line.isEmpty()) {
        QVERIFY(lines[9].startsWith("    • Referenzwinkel = "));
        QCOMPARE(lines.size(), 12);
    } else {
        QCOMPARE(lines[9], line);
        QCOMPARE(lines.size(), 13);
    }
}

// A sum that is not a number: no direction and no quadrant line; the values show as "–".
void SolutionTextTest::directionWithoutNumbers() {
    // An infinite force makes ΣFy infinite, shown as ∞, and ΣFx NaN, shown as a dash.
    const QStringList lines =
        linesOf(resultsOf(logOf({force("F", "1e999", "90")})));  // inf * 0 for Fx
    // Eleven lines: neither the direction line nor the quadrant line is written, so the main angle
    // moves to index 7.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[1], "  Summe Fx: – kN");
    QCOMPARE(lines[2], "  Summe Fy: ∞ kN");
    QCOMPARE(lines[6], "      Für Summe Fy: ∞ und Summe Fx: –:");
    QCOMPARE(lines[7], "    • Hauptwinkel = ATan2(∞, –) * (180 / π) = –°");
    QCOMPARE(lines[8], "    • Referenzwinkel = –° + 180° = –°");
}

// Three force blocks of nine lines each, then thirteen results lines, with no blank line between.
void SolutionTextTest::blocksFollowEachOther() {
    const QString log = logOf({force("A", "1", "0"), force("B", "2", "0"), force("C", "3", "0")});
    const QStringList lines = linesOf(log);
    QVERIFY(log.endsWith(u'\n'));
    QVERIFY(!log.contains(QStringLiteral("\n\n")));
    QCOMPARE(lines.size(), 3 * 9 + 13);
    QCOMPARE(lines[0], "Berechnung für Kraft A:");
    QCOMPARE(lines[9], "Berechnung für Kraft B:");
    QCOMPARE(lines[18], "Berechnung für Kraft C:");
    // Index 26 is the separator closing block C, right before the heading at 27.
    QCOMPARE(lines[26], QString(39, u'-'));
    QCOMPARE(lines[27], "Gesamtergebnisse:");
}

QTEST_GUILESS_MAIN(SolutionTextTest)
#include "test_calc_solution_text.moc"
