// Tests of the cell tooltips: both lines of each, the reference-angle tips, and one
// dictionary per row.
#include <QTest>

#include "calc/ForceCalculation.h"

// The tooltips of a row's cells 3 to 10.
namespace {

// Pi cut to eight decimals and passed to RunForcePass as its circle constant; with it 150° becomes
// 150 * 3.14159265 / 180 ≈ 2.6180 rad, the argument the cosine and sine lines show.
constexpr double kPi = 3.14159265;
// The fixed text after the newline in the reference-angle tips at keys 3 and 4;
// referenceAngleTips_data appends it to each expected first line.
const QString kHint = QStringLiteral(
    "Wenn in der Aufgabenstellung ein Pfeil auf den Einwirkungspunkt zeigt, anstatt davon weg, "
    "aktiviere die Option „Referenzwinkel verwenden“.");

// Builds one table row named F, filled in the order the initializer lists: name, force, angle,
// checked state, x, y. Empty x and y are passed on as empty strings, not as zeros.
ForceRowInput force(const QString& kN, const QString& degrees, const QString& x = {},
                    const QString& y = {}, bool checked = false) {
    return ForceRowInput{QStringLiteral("F"), kN, degrees, checked, x, y};
}

// Runs one pass over a one-row table and returns that row's tooltips, keyed by column number.
Dictionary tipsOf(const ForceRowInput& row, std::int64_t decimals = 4) {
    return RunForcePass({row}, decimals, kPi).tooltips.at(0);
}

// Everything after the first newline, which is the worked line with numbers; a text with no
// newline gives an empty string.
QString secondLine(const QString& tip) {
    return tip.section(u'\n', 1);
}

}  // namespace

class TooltipsTest : public QObject {
    Q_OBJECT

  private slots:
    void secondLines_data();
    void secondLines();
    void firstLines();
    void referenceAngleTips_data();
    void referenceAngleTips();
    void checkboxChangesOnlyTheFormulas();
    void oneDictionaryPerRow();
};

void TooltipsTest::secondLines_data() {
    QTest::addColumn<ForceRowInput>("row");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("line");
    // Each result is the rounded value itself, not a product of the rounded factors.
    const ForceRowInput f150 = force("20", "150", "-3", "2");
    // cos(150°) = -0.8660254 rounds to -0.8660.
    QTest::newRow("150: cos") << f150 << 4 << 5 << "cos(α) = cos(2.6180) = -0.8660";
    QTest::newRow("150: sin") << f150 << 4 << 6 << "sin(α) = sin(2.6180) = 0.5000";
    // 20 * -0.8660254 = -17.3205, whereas the rounded factor would give 20 * -0.8660 = -17.3200.
    // The left arrow marks the negative Fx.
    QTest::newRow("150: Fx") << f150 << 4 << 7 << "Fx = 20.0000 kN * -0.8660 = -17.3205 kN ←";
    QTest::newRow("150: Fy") << f150 << 4 << 8 << "Fy = 20.0000 kN * 0.5000 = 10.0000 kN ↑";
    // The X moment multiplies x by Fy: -3 * 10 = -30.
    QTest::newRow("150: X moment")
        << f150 << 4 << 9 << "Moment (X-Komponente) = -3.0000 * 10.0000 = -30.0000 kNm";
    // The Y moment multiplies y by Fx as it stands, with no sign flip: 2 * -17.3205 = -34.6410.
    QTest::newRow("150: Y moment with its own sign")
        << f150 << 4 << 10 << "Moment (Y-Komponente) = 2.0000 * -17.3205 = -34.6410 kNm";
    // The decimals setting also rounds the radian argument: 2.6180 shows as 2.62.
    QTest::newRow("150 at 2 decimals") << f150 << 2 << 5 << "cos(α) = cos(2.62) = -0.87";
    // An Fx that rounds to 0.0000 gets no direction arrow.
    QTest::newRow("90: no arrow, no minus")
        << force("10", "90") << 4 << 7 << "Fx = 10.0000 kN * 0.0000 = 0.0000 kN";
    QTest::newRow("90: up") << force("10", "90") << 4 << 8
                            << "Fy = 10.0000 kN * 1.0000 = 10.0000 kN ↑";
    // Values of 1000 and more are grouped with an apostrophe.
    QTest::newRow("grouped") << force("1234.5", "0") << 4 << 7
                             << "Fx = 1'234.5000 kN * 1.0000 = 1'234.5000 kN →";
    // Empty positions count as 0, and Fy = 10 * sin(30°) = 5.
    QTest::newRow("empty positions")
        << force("10", "30") << 4 << 9 << "Moment (X-Komponente) = 0.0000 * 5.0000 = 0.0000 kNm";
    // 0 * -10 is -0.0 in double arithmetic; the product is shown without its minus.
    QTest::newRow("a negative zero product has no sign")
        << force("10", "180") << 4 << 10
        << "Moment (Y-Komponente) = 0.0000 * -10.0000 = 0.0000 kNm";
    // At 225° sin is -0.7071, so Fy = -7.0711 and the arrow points down.
    QTest::newRow("down and left")
        << force("10", "225") << 4 << 8 << "Fy = 10.0000 kN * -0.7071 = -7.0711 kN ↓";
}

void TooltipsTest::secondLines() {
    QFETCH(ForceRowInput, row);
    QFETCH(int, decimals);
    QFETCH(int, key);
    QFETCH(QString, line);
    // Only the second line is compared, taken from the tip under the given column key.
    QCOMPARE(secondLine(tipsOf(row, decimals).at(key)), line);
}

void TooltipsTest::firstLines() {
    // The first lines of keys 5 to 10 are fixed formula texts with no numbers in them.
    const Dictionary tips = tipsOf(force("20", "150", "-3", "2"));
    QCOMPARE(tips.at(5).section(u'\n', 0, 0), "cos(α) = cos(Winkel in Rad)");
    QCOMPARE(tips.at(6).section(u'\n', 0, 0), "sin(α) = sin(Winkel in Rad)");
    QCOMPARE(tips.at(7).section(u'\n', 0, 0), "Fx = Kraft * cos(α)");
    QCOMPARE(tips.at(8).section(u'\n', 0, 0), "Fy = Kraft * sin(α)");
    QCOMPARE(tips.at(9).section(u'\n', 0, 0), "Moment (X-Komponente) = (posX - DrehpunktX) * Fy");
    QCOMPARE(tips.at(10).section(u'\n', 0, 0), "Moment (Y-Komponente) = (posY - DrehpunktY) * Fx");
}

void TooltipsTest::referenceAngleTips_data() {
    QTest::addColumn<ForceRowInput>("row");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Keys 3 and 4 show angle + 180: 30 gives 210, an empty angle counts as 0 and gives 180, and a
    // checked row shows the same 210.
    QTest::newRow("30") << force("10", "30") << 4 << "Referenzwinkel: 210.0000°\n" + kHint;
    // With 0 decimals both the fraction and the decimal point are dropped.
    QTest::newRow("30 without decimals")
        << force("10", "30") << 0 << "Referenzwinkel: 210°\n" + kHint;
    QTest::newRow("empty angle") << force("10", "") << 4 << "Referenzwinkel: 180.0000°\n" + kHint;
    QTest::newRow("checked") << force("10", "30", {}, {}, true) << 4
                             << "Referenzwinkel: 210.0000°\n" + kHint;
}

void TooltipsTest::referenceAngleTips() {
    QFETCH(ForceRowInput, row);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    const Dictionary tips = tipsOf(row, decimals);
    // Keys 3 and 4 must carry the identical text.
    QCOMPARE(tips.at(3), text);
    QCOMPARE(tips.at(4), text);
}

void TooltipsTest::checkboxChangesOnlyTheFormulas() {
    const Dictionary off = tipsOf(force("10", "30", "1", "2"));
    // Checking the box makes the pass compute from 210° instead of 30°.
    const Dictionary on = tipsOf(force("10", "30", "1", "2", true));
    QCOMPARE(on.at(3), off.at(3));
    QCOMPARE(on.at(4), off.at(4));
    // 210 * 3.14159265 / 180 ≈ 3.6652 rad, and cos is -0.8660 instead of 0.8660.
    QCOMPARE(secondLine(on.at(5)), "cos(α) = cos(3.6652) = -0.8660");
    for (int key = 5; key <= 10; ++key) {
        QCOMPARE(on.at(key).section(u'\n', 0, 0), off.at(key).section(u'\n', 0, 0));
        QVERIFY(secondLine(on.at(key)) != secondLine(off.at(key)));
    }
}

void TooltipsTest::oneDictionaryPerRow() {
    const ForcePass pass =
        RunForcePass({force("1", "10"), force("2", "20"), force("3", "30")}, 4, kPi);
    // One dictionary per input row, in input order.
    QCOMPARE(pass.tooltips.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Dictionary& tips = pass.tooltips[i];
        // Exactly the keys 3 to 10 (eight entries), ordered so the first is 3 and the last is 10.
        QCOMPARE(tips.size(), 8u);
        QCOMPARE(tips.begin()->first, 3);
        QCOMPARE(tips.rbegin()->first, 10);
        for (const auto& [key, text] : tips) {
            // Each tip has exactly one newline, and it sits between the two lines.
            QCOMPARE(text.count(u'\n'), 1);
            QVERIFY(!text.startsWith(u'\n') && !text.endsWith(u'\n'));
        }
        // In row order: row i holds the force of row i.
        QVERIFY(secondLine(tips.at(7)).startsWith(QStringLiteral("Fx = %1.0000 kN").arg(i + 1)));
    }
    // An empty table yields no dictionaries at all.
    QVERIFY(RunForcePass({}, 4, kPi).tooltips.empty());
}

QTEST_GUILESS_MAIN(TooltipsTest)
#include "test_calc_tooltips.moc"
