// The move mode: the timer's ticks turning the angles of randomly chosen forces.

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "table/MoveModeMath.h"
#include "toolbar/Toolbar1.h"

class MoveModeTest : public QObject {
    Q_OBJECT

  private slots:
    void turningWrapsIntoAFullTurn_data();
    void turningWrapsIntoAFullTurn();
    void easingOverAPhase_data();
    void easingOverAPhase();
    void phaseDrawsInOrder();
    void phaseOf2000MsLasts200Ticks();
    void eachTurningTickRecalculatesAndRepaintsOnce();
    void repeatedSmallStepsKeepAdvancing();
    void phaseWritesShortAnglesAlongTheSameMotion_data();
    void phaseWritesShortAnglesAlongTheSameMotion();
    void invalidRowAnswersNoRow();
    void emptiedTableStopsTheTurning();
    void stopComesWithTheNextTick();
    void typingInTheAngleWins();
    void failingTickLeavesTheTimerRunning();
    void randomRowAndTimer();
};

namespace {

// Answers the random draws from a script and records what was asked.
struct ScriptedDraws {
    explicit ScriptedDraws(QList<std::int64_t> answers) : answers(std::move(answers)) {
        Services().randomInRange = [this](std::int64_t low, std::int64_t high) {
            asked.append(QStringLiteral("%1..%2").arg(low).arg(high));
            return this->answers.isEmpty() ? low : this->answers.takeFirst();
        };
    }
    QList<std::int64_t> answers;
    QStringList asked;
};

// The main window with three forces and the move mode switched on.
struct Moving {
    Moving() {
        FillForces(w.window(), {{"10", "45"}, {"20", "90"}, {"30", "180"}});
        w->Bewegen = true;
        w->Canvas1()->RefreshRequested = [this](bool) { ++refreshes; };
    }
    void tick() { w->Timer1_Action(*w->Timer1()); }
    QString angle(int row) { return w->ListBox1()->CellTextAt(row, 2); }

    WindowFixture w;
    int refreshes = 0;
};

}  // namespace

void MoveModeTest::turningWrapsIntoAFullTurn_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("expected");
    QTest::newRow("45 + 0.3") << "45" << 0.3 << true << "45.3";
    QTest::newRow("45.3 + 0.3") << "45.3" << 0.3 << true << "45.6";
    QTest::newRow("45 - 0.3") << "45" << 0.3 << false << "44.7";
    QTest::newRow("359.5 + 0.8") << "359.5" << 0.8 << true << "0.3";
    QTest::newRow("359.5 + 0.5 is 0") << "359.5" << 0.5 << true << "0";
    QTest::newRow("358.5 + 1.4") << "358.5" << 1.4 << true << "359.9";
    QTest::newRow("0.2 - 0.5") << "0.2" << 0.5 << false << "359.7";
    QTest::newRow("0.5 - 0.5") << "0.5" << 0.5 << false << "0";
    QTest::newRow("0 - tiny stays below 360") << "0" << 1e-20 << false << "0";
    QTest::newRow("-30 + 0.5") << "-30" << 0.5 << true << "330.5";
    QTest::newRow("720.25 - 0.25") << "720.25" << 0.25 << false << "0";
    QTest::newRow("text reads as 0") << "abc" << 0.5 << false << "359.5";
    QTest::newRow("huge") << "1e300" << 0.5 << true
                          << TurnedAngleText(*TurnAngle(1e300, 0.5, true));
    // Four decimals at most, rounded, no trailing zeros and never an exponent.
    QTest::newRow("rounded to four decimals") << "206.8657" << 0.000067096884 << true << "206.8658";
    QTest::newRow("tiny is no exponent") << "0" << 0.000095 << true << "0.0001";
    QTest::newRow("tinier is 0") << "0" << 0.00004 << true << "0";
    QTest::newRow("just below 360 is 0") << "359.9999" << 0.00006 << true << "0";
    QTest::newRow("just below 360 stays") << "0" << 0.00006 << false << "359.9999";
    QTest::newRow("44.4 as written") << "44.7" << 0.3 << false << "44.4";
}

void MoveModeTest::turningWrapsIntoAFullTurn() {
    QFETCH(QString, angle);
    QFETCH(double, amount);
    QFETCH(bool, add);
    QFETCH(QString, expected);
    const std::optional<double> turned = TurnAngle(Val(angle), amount, add);
    QVERIFY(turned.has_value());
    QVERIFY(*turned >= 0 && *turned < 360);
    QCOMPARE(TurnedAngleText(*turned), expected);

    // The window writes the same into the cell.
    WindowFixture w;
    FillForces(w.window(), {{"10", angle}});
    w->ErhoeheSpalte2UmEins(*w->ListBox1(), 0, add, amount);
    QCOMPARE(w->ListBox1()->CellTextAt(0, 2), expected);
}

void MoveModeTest::easingOverAPhase_data() {
    QTest::addColumn<int>("counter");
    QTest::addColumn<double>("factor");
    QTest::newRow("start") << 0 << 0.5;
    QTest::newRow("half") << 1000 << 1.0;
    QTest::newRow("just below 0.8")
        << 1590 << 1 + 0.5 * std::sin(0.795 * 3.14159265 - 0.5 * 3.14159265);
    QTest::newRow("0.8") << 1600 << 1.0;
    QTest::newRow("0.9") << 1800 << 0.5;
    QTest::newRow("last tick") << 1990 << 0.025;
}

void MoveModeTest::easingOverAPhase() {
    QFETCH(int, counter);
    QFETCH(double, factor);
    // A phase of 2000 ms with a base amount of 0.4 on row 0, set up just before the tick
    // whose counter is given.
    Moving m;
    m.w->TimerIntervall = 2000;
    m.w->SekundenZähler = counter - 10;
    m.w->basisMenge = 0.4;
    m.w->aktuelleZeile = 0;
    m.w->aktuelleOperationAddiere = true;
    m.tick();
    QVERIFY(std::abs(m.w->aktuelleMenge - factor * 0.4) < 1e-12);
    QVERIFY(std::abs(MoveEasing(counter / 2000.0, 3.14159265) - factor) < 1e-12);
    // Written to four decimals.
    QVERIFY(std::abs(Val(m.angle(0)) - (45 + factor * 0.4)) <= 0.00005);
}

void MoveModeTest::phaseDrawsInOrder() {
    Moving m;
    ScriptedDraws draws({2, 0, 7, 2500});
    m.tick();
    // Row, direction, base amount and length, in this order, from a fresh phase.
    QCOMPARE(draws.asked, QStringList({"0..2", "0..1", "1..10", "2000..6000"}));
    QCOMPARE(m.w->aktuelleZeile, 2);
    QCOMPARE(m.w->aktuelleOperationAddiere, false);
    QCOMPARE(m.w->basisMenge, 0.7);
    QCOMPARE(m.w->TimerIntervall, 2500);
    QCOMPARE(m.w->SekundenZähler, 0);
    // The phase's first tick already turns the angle, by half the base amount.
    QCOMPARE(m.w->aktuelleMenge, 0.35);
    QCOMPARE(m.angle(2), QStringLiteral("179.65"));
    QCOMPARE(m.angle(0), QStringLiteral("45"));

    // With the seeded generator the draws stay within their ranges.
    Moving seeded;
    for (int i = 0; i < 5; ++i) {
        seeded.w->SekundenZähler = seeded.w->TimerIntervall;
        seeded.tick();
        QVERIFY(seeded.w->aktuelleZeile >= 0 && seeded.w->aktuelleZeile <= 2);
        QVERIFY(seeded.w->TimerIntervall >= 2000 && seeded.w->TimerIntervall <= 6000);
        const double tenths = seeded.w->basisMenge * 10;
        QVERIFY(tenths >= 1 && tenths <= 10 && std::abs(tenths - std::round(tenths)) < 1e-9);
    }
}

void MoveModeTest::phaseOf2000MsLasts200Ticks() {
    Moving m;
    ScriptedDraws draws({1, 1, 5, 2000, 0, 0, 1, 3000});
    m.tick();
    QCOMPARE(draws.asked.size(), 4);
    int ticks = 1;
    while (draws.asked.size() == 4 && ticks < 1000) {
        m.tick();
        ++ticks;
    }
    // The 201st tick begins the next phase.
    QCOMPARE(ticks, 201);
    QCOMPARE(m.w->aktuelleZeile, 0);
    QCOMPARE(m.w->TimerIntervall, 3000);
    // Row 1 turned by the sum of the eased amounts, about 0.5 x 200 x 0.77.
    const double turned = Val(m.angle(1)) - 90;
    QVERIFY2(turned > 60 && turned < 90, qPrintable(m.angle(1)));
}

void MoveModeTest::eachTurningTickRecalculatesAndRepaintsOnce() {
    Moving m;
    ScriptedDraws draws({0, 1, 10, 6000});
    m.w->Log = QStringLiteral("not recalculated");
    m.tick();
    QCOMPARE(m.refreshes, 1);
    QVERIFY(m.w->Log != QStringLiteral("not recalculated"));
    // The computed cells follow the new angle: cos 45.5°.
    QCOMPARE(m.angle(0), QStringLiteral("45.5"));
    QCOMPARE(m.w->ListBox1()->CellTextAt(0, 5), QStringLiteral("0.7009"));
    for (int i = 0; i < 10; ++i) {
        m.tick();
    }
    QCOMPARE(m.refreshes, 11);
}

void MoveModeTest::repeatedSmallStepsKeepAdvancing() {
    Moving m;
    // A fixed amount of 0.3 per tick on row 0, by holding the phase at its middle.
    m.w->TimerIntervall = 1'000'000;
    m.w->basisMenge = 0.3;
    m.w->aktuelleZeile = 0;
    m.w->aktuelleOperationAddiere = true;
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        m.w->SekundenZähler = 500'000 - 10;
        m.tick();
        seen.append(m.angle(0));
    }
    QCOMPARE(seen, QStringList({"45.3", "45.6", "45.9"}));
}

void MoveModeTest::phaseWritesShortAnglesAlongTheSameMotion_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("tenths");    // the base amount in tenths of a degree
    QTest::addColumn<int>("interval");  // the phase's length in ms
    // 5991 ms ends on a tick with 1 ms left: the smallest step a phase makes.
    QTest::newRow("subtracting over 0, longest phase") << 0 << false << 10 << 5991;
    QTest::newRow("adding over 360, smallest base") << 2 << true << 1 << 2001;
    QTest::newRow("adding, middle base") << 1 << true << 7 << 4000;
}

// A whole phase: every text the ticks write is a short plain number, and the angle moves
// exactly as the motion's own arithmetic does, step by step, to the same end.
void MoveModeTest::phaseWritesShortAnglesAlongTheSameMotion() {
    QFETCH(int, row);
    QFETCH(bool, add);
    QFETCH(int, tenths);
    QFETCH(int, interval);
    Moving m;
    m.w->ListBox1()->SetCellTextAt(0, 2, QStringLiteral("0.5"));
    m.w->ListBox1()->SetCellTextAt(2, 2, QStringLiteral("359.9"));
    ScriptedDraws draws({row, add ? 1 : 0, tenths, interval});
    const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]{0,3}[1-9])?$"));
    double motion = Val(m.angle(row));
    QString before = m.angle(row);
    int ticks = 0;
    while (draws.asked.size() <= 4) {
        m.tick();
        if (draws.asked.size() > 4) {
            break;  // the next phase began
        }
        ++ticks;
        const double step = m.w->aktuelleMenge;
        motion = *TurnAngle(motion, step, add);
        const QString text = m.angle(row);
        QVERIFY2(plain.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(std::abs(Val(text) - motion) <= 0.00005 + 1e-9 ||
                     std::abs(Val(text) - motion) >= 360 - 0.00005 - 1e-9,
                 qPrintable(QStringLiteral("%1 for %2").arg(text).arg(motion, 0, 'g', 17)));
        // A step of a visible size always shows; none ever goes back.
        double shown = add ? Val(text) - Val(before) : Val(before) - Val(text);
        if (shown < -180) {
            shown += 360;
        }
        QVERIFY2(shown >= 0, qPrintable(before + QStringLiteral(" to ") + text));
        if (step >= 0.0001) {
            QVERIFY2(text != before, qPrintable(text));
        }
        before = text;
    }
    QCOMPARE(ticks, (interval + 9) / 10);
}

void MoveModeTest::invalidRowAnswersNoRow() {
    Moving m;
    for (const std::int64_t row : {std::int64_t{-1}, std::int64_t{3}}) {
        m.w->ErhoeheSpalte2UmEins(*m.w->ListBox1(), row, true, 0.5);
    }
    QCOMPARE(m.w.services.messages, QStringList({"no row", "no row"}));
    QCOMPARE(m.refreshes, 0);
    QCOMPARE(m.angle(0), QStringLiteral("45"));
}

void MoveModeTest::emptiedTableStopsTheTurning() {
    Moving m;
    ScriptedDraws draws({2, 1, 5, 2000});
    m.tick();
    QCOMPARE(m.refreshes, 1);
    // The turning row goes: the rest of the phase changes nothing.
    m.w->ListBox1()->RemoveRowAt(2);
    m.refreshes = 0;
    for (int i = 0; i < 10; ++i) {
        m.tick();
    }
    QCOMPARE(m.refreshes, 0);
    QCOMPARE(m.angle(0), QStringLiteral("45"));
    QCOMPARE(m.angle(1), QStringLiteral("90"));

    // An empty table: a phase start only resets the counter.
    m.w->ListBox1()->RemoveAllRows();
    m.w->SekundenZähler = 2000;
    m.tick();
    QCOMPARE(m.w->SekundenZähler, 0);
    QCOMPARE(draws.asked.size(), 4);
    for (int i = 0; i < 300; ++i) {
        m.tick();
    }
    QCOMPARE(m.refreshes, 0);
    QVERIFY(m.w.services.messages.isEmpty());
}

void MoveModeTest::stopComesWithTheNextTick() {
    Moving m;
    Timer& timer = *m.w->Timer1();
    timer.SetRunMode(Timer::Multiple);
    m.w->Toolbar11()->ToolItemBewegen->SetCaption(QStringLiteral("Stop"));
    m.tick();
    const auto phase = std::make_tuple(m.w->SekundenZähler, m.w->TimerIntervall, m.w->aktuelleZeile,
                                       m.w->basisMenge, m.w->aktuelleMenge);

    m.w->Bewegen = false;  // as the clear command leaves it
    QCOMPARE(m.w->Toolbar11()->ToolItemBewegen->Caption(), QStringLiteral("Stop"));
    m.refreshes = 0;
    m.tick();
    QCOMPARE(timer.RunMode(), 0);
    QCOMPARE(m.w->Toolbar11()->ToolItemBewegen->Caption(), QStringLiteral("Bewegen"));
    QCOMPARE(m.refreshes, 0);
    // The phase is kept for the next start.
    QCOMPARE(std::make_tuple(m.w->SekundenZähler, m.w->TimerIntervall, m.w->aktuelleZeile,
                             m.w->basisMenge, m.w->aktuelleMenge),
             phase);
}

void MoveModeTest::typingInTheAngleWins() {
    Moving m;
    ScriptedDraws draws({1, 1, 10, 6000});
    DesktopListBox& list = *m.w->ListBox1();
    list.EditCellAt(1, 2);
    auto* editor = dynamic_cast<QLineEdit*>(list.ActiveTextControl());
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("12"));
    const QString typed = editor->text();
    const QString stored = list.CellTextAt(1, 2);

    for (int i = 0; i < 3; ++i) {
        m.tick();
    }
    // The phase goes on; the cell and the editor are left alone.
    QCOMPARE(m.w->SekundenZähler, 20);
    QCOMPARE(editor->text(), typed);
    QCOMPARE(list.CellTextAt(1, 2), stored);
    QCOMPARE(m.refreshes, 0);

    // Another cell of the row being edited does not stop the turning.
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_VERIFY(list.ActiveTextControl() != nullptr);
    const QString before = list.CellTextAt(1, 2);
    m.tick();
    QVERIFY(list.CellTextAt(1, 2) != before);
    QCOMPARE(m.refreshes, 1);
}

void MoveModeTest::failingTickLeavesTheTimerRunning() {
    TestServices services;
    Timer timer;
    timer.SetPeriod(5);
    int ticks = 0;
    timer.Action = [&ticks] {
        ++ticks;
        throw std::runtime_error("tick failed");
    };
    timer.SetRunMode(Timer::Multiple);
    QTRY_VERIFY(ticks >= 3);
    timer.SetRunMode(Timer::Off);
    QCOMPARE(timer.RunMode(), 0);
    QVERIFY(services.debugLog.size() >= 3);
    QVERIFY(services.debugLog.first().contains(QStringLiteral("tick failed")));
}

void MoveModeTest::randomRowAndTimer() {
    WindowFixture w;
    Timer timer;
    w->WaehleZufaelligeZeileUndStarteTimer(*w->ListBox1(), timer);
    QCOMPARE(w.services.messages, QStringList{"Die ListBox enthält keine Zeilen."});
    QCOMPARE(timer.RunMode(), 0);

    FillForces(w.window(), {{"10", "0"}, {"20", "90"}, {"30", "45"}});
    ScriptedDraws draws({2});
    w->WaehleZufaelligeZeileUndStarteTimer(*w->ListBox1(), timer);
    QCOMPARE(draws.asked, QStringList{"0..2"});
    QCOMPARE(w->ListBox1()->SelectedRowIndex(), 2);
    QCOMPARE(timer.RunMode(), 2);
    QVERIFY(timer.Enabled());
    QCOMPARE(w->Bewegen, false);
    timer.SetRunMode(Timer::Off);
}

VEKTRANO_TEST_MAIN(MoveModeTest)
#include "test_move_mode.moc"
