// Tests of the calculation against bad input: odd cell texts and random tables never stop a
// pass, and every computed text keeps its form.
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "calc/ForceCalculation.h"
#include "platform/base/Text.h"

// Whatever the cells hold, a pass ends and its texts keep their form.
namespace {

// Passed as pi to every pass in this file, the same truncated value the other calculation tests
// use.
constexpr double kPi = 3.14159265;

// Cell texts that are no plain number: empty, bare or doubled signs, exponents that overflow or
// fall to a subnormal, words, a numeric prefix, a leading space, ten-thousand-character digit runs
// and a negative zero.
QStringList badTexts() {
    return {"",
            "-",
            "--5",
            "1e999",
            "-1e999",
            "1e-320",
            "nan",
            "inf",
            "12abc",
            " 7",
            QString(10'000, u'9'),
            "-" + QString(9'999, u'7'),
            "0." + QString(9'997, u'0') + "1",
            "1e300",
            "-1e300",
            "99999999999999.5",
            "1e-7",
            "-0"};
}

// Ordinary inputs, among them each quarter turn from 0 to 360; they are mixed with the bad texts
// when random tables are built.
QStringList goodTexts() {
    return {"0", "10", "-3.5", "30", "45", "90", "180", "270", "360", "1234.5", "0.00002"};
}

// Writes a number as the log does, keeping every decimal, trailing zeros included.
QString display(double value, int decimals) {
    return FormatiereMitDezimalstellen(value, decimals, true);
}

// The display form: grouped digits with exactly the decimals, or a sign for what is no
// finite number.
bool isDisplayForm(const QString& text, int decimals) {
    // One cached pattern per count of decimals from 0 to 8, so decimals must stay in that range;
    // an empty pattern marks an entry not yet built.
    static QRegularExpression patterns[9];
    QRegularExpression& p = patterns[decimals];
    if (p.pattern().isEmpty()) {
        // At 2 decimals the fraction is a point and two digits; at 0 there is none, so "193"
        // matches and "193.0" does not.
        const QString fraction = decimals > 0 ? QStringLiteral("\\.\\d{%1}").arg(decimals) : "";
        // The minus is optional, the first group has one to three digits and every further group
        // of three is led by an apostrophe, as in "-1'234.5000"; the dash and the infinity signs
        // must stand alone.
        p.setPattern(QStringLiteral("^(-?\\d{1,3}('\\d{3})*%1|–|∞|-∞)$").arg(fraction));
    }
    return p.match(text).hasMatch();
}

// Checks everything a pass must hold for any input; reports the first breach.
void checkPass(const std::vector<ForceRowInput>& rows, int decimals, const ForcePass& pass) {
    const std::size_t n = rows.size();
    // One cells entry and one tooltip dictionary per row, also when the table is empty.
    QCOMPARE(pass.cells.size(), n);
    QCOMPARE(pass.tooltips.size(), n);
    QVERIFY(pass.log.endsWith(u'\n'));
    // Splitting after the final line end leaves an empty last piece, which is dropped.
    QStringList lines = pass.log.split(u'\n');
    lines.removeLast();
    const auto count = static_cast<qsizetype>(n);
    // Nine lines per force block; the results block has 11 to 13 lines, since its direction line
    // and its reference-quadrant line can each be absent.
    QVERIFY(lines.size() >= 9 * count + 11 && lines.size() <= 9 * count + 13);
    for (std::size_t i = 0; i < n; ++i) {
        const ForceRowInput& row = rows[i];
        const ForceRowCells& c = pass.cells[i];
        for (const QString* cell :
             {&c.referenceAngle, &c.cosAlpha, &c.sinAlpha, &c.fx, &c.fy, &c.moment}) {
            // Only the first 80 characters go into the message, as some cells come from
            // ten-thousand-digit inputs.
            QVERIFY2(isDisplayForm(*cell, decimals), qPrintable(cell->left(80)));
        }
        const double reference = Val(c.referenceAngle);
        // 360 is allowed because rounding to the decimals can lift a reference just below a full
        // turn to 360.
        QVERIFY(c.referenceAngle == u"–" || (reference >= 0 && reference <= 360));
        const Dictionary& tips = pass.tooltips[i];
        // Eight tooltips keyed 3 to 10, each of exactly two lines.
        QCOMPARE(tips.size(), 8u);
        for (const auto& [key, text] : tips) {
            QVERIFY(key >= 3 && key <= 10);
            QCOMPARE(text.count(u'\n'), 1);
        }
        QCOMPARE(tips.at(3), tips.at(4));
        QVERIFY(tips.at(3).startsWith("Referenzwinkel: " + c.referenceAngle + "°\n"));

        const qsizetype at = 9 * static_cast<qsizetype>(i);
        QCOMPARE(lines[at], "Berechnung für Kraft " + row.name + ":");
        // A checked row uses its reference angle as read back from the rounded cell text, not the
        // unrounded value.
        const double effective = row.useReferenceAngle ? reference : Val(row.angle);
        QCOMPARE(lines[at + 1],
                 "  Verwendeter Winkel (Grad): " + display(effective, decimals) + "°");
        QVERIFY(lines[at + 7].startsWith("    • Moment = "));
        // The block closes with a separator of 39 hyphens.
        QCOMPARE(lines[at + 8], QString(39, u'-'));
    }
    QCOMPARE(lines[9 * count], "Gesamtergebnisse:");
    QVERIFY(lines.last().startsWith("    • r = "));
    QVERIFY(lines.last().endsWith(" m"));
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

  private slots:
    void badCells_data();
    void badCells();
    void randomTables();
};

void BadInputTest::badCells_data() {
    QTest::addColumn<QString>("text");
    for (const QString& text : badTexts()) {
        // The row name is cut to 16 characters because some bad texts run to ten thousand.
        QTest::newRow(qPrintable(text.left(16))) << text;
    }
}

// The text in each input cell in turn, at every count of decimals, with and without the
// reference angle.
void BadInputTest::badCells() {
    QFETCH(QString, text);
    for (int decimals = 0; decimals <= 8; ++decimals) {
        for (bool checked : {false, true}) {
            // The text goes into the name and force of the first row, the angle of the second,
            // both positions of the third and every numeric cell of the fourth.
            const std::vector<ForceRowInput> rows{
                {text, text, "30", checked, "1", "2"},
                {"F2", "10", text, checked, "1", "2"},
                {"F3", "10", "30", checked, text, text},
                {"F4", text, text, checked, text, text},
            };
            checkPass(rows, decimals, RunForcePass(rows, decimals, kPi));
            // A failed check returns only from checkPass, so the loop asks whether the test failed
            // and stops with the case that broke it.
            if (QTest::currentTestFailed()) {
                qWarning("at %d decimals, checked %d", decimals, checked);
                return;
            }
        }
    }
}

void BadInputTest::randomTables() {
    QStringList pool = badTexts() + goodTexts();
    // A fixed seed makes every run see the same 3000 tables.
    std::mt19937 random(7);
    const auto pick = [&] {
        return pool[std::uniform_int_distribution<qsizetype>(0, pool.size() - 1)(random)];
    };
    for (int table = 0; table < 3000; ++table) {
        // Zero to six rows, so empty tables are included.
        const int rowCount = std::uniform_int_distribution<int>(0, 6)(random);
        const int decimals = std::uniform_int_distribution<int>(0, 8)(random);
        std::vector<ForceRowInput> rows;
        for (int r = 0; r < rowCount; ++r) {
            // Names are cut to 40 characters; the checkbox follows the lowest bit of a fresh draw.
            rows.push_back({pick().left(40), pick(), pick(), (random() & 1) != 0, pick(), pick()});
        }
        checkPass(rows, decimals, RunForcePass(rows, decimals, kPi));
        if (QTest::currentTestFailed()) {
            qWarning("table %d", table);
            return;
        }
    }
}

QTEST_GUILESS_MAIN(BadInputTest)
#include "test_calc_bad_input.moc"
