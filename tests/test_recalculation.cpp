// Tests of BerechneWerte on the real force table: what it writes into cells, results,
// tooltips and the solution text, and the steps it ends with.
#include <QTest>
#include <cmath>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "calc/ForceCalculation.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// BerechneWerte on the real table: what it writes where, and its end steps in order.
namespace {

using State = DesktopListBox::CheckBoxStates;

// Appends a force row of eleven cells: name, force, angle, six empty cells for columns 3 to 8,
// then x and y in columns 9 and 10. Column 3 then becomes the reference-angle checkbox in the
// given state, unchecked by default. Column 11, the moment, is left for the pass to write.
void addForce(DesktopListBox& list, const QString& name, const QString& kN, const QString& angle,
              const QString& x = {}, const QString& y = {}, State state = State::Unchecked) {
    list.AddRow({name, kN, angle, "", "", "", "", "", "", x, y});
    const int row = list.RowCount() - 1;
    list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    list.SetCellCheckBoxStateAt(row, 3, state);
}

// The rows as the calculation reads them.
std::vector<ForceRowInput> inputsOf(const DesktopListBox& list) {
    std::vector<ForceRowInput> rows;
    for (int i = 0; i < list.RowCount(); ++i) {
        rows.push_back({list.CellTextAt(i, 0), list.CellTextAt(i, 1), list.CellTextAt(i, 2),
                        list.CellCheckBoxStateAt(i, 3) == State::Checked, list.CellTextAt(i, 9),
                        list.CellTextAt(i, 10)});
    }
    return rows;
}

// True only when no open window is a LogWindow, which tells whether a pass built one.
bool noLogWindow() {
    for (DesktopWindow* window : DesktopWindow::Windows()) {
        if (dynamic_cast<LogWindow*>(window) != nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace

class RecalculationTest : public QObject {
    Q_OBJECT

  private slots:
    void writesEveryComputedCell();
    void setsResultsTooltipsAndLog();
    void emptiedTable();
    void followsTheDecimals();
    void onlyCheckedMeansChecked();
    void endsWithTheFittedWidths();
    void pushesTheTextOnlyWhileTheWindowIsOpen();
    void neverRepaintsTheCanvas();
};

void RecalculationTest::writesEveryComputedCell() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "30", "180", "0", "2");
    addForce(list, "F2", "40", "90", "1", "0", State::Checked);
    const auto inputs = inputsOf(list);
    w->BerechneWerte();

    // The expectation is the calculation itself, run on the same inputs with four decimals and the
    // same π, so this checks where the pass writes. The literal values below pin a few cells so
    // that an error shared by both would still show.
    const ForcePass expected = RunForcePass(inputs, 4, 3.14159265);
    QCOMPARE(list.RowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const ForceRowCells& c = expected.cells[static_cast<std::size_t>(i)];
        QCOMPARE(list.CellTextAt(i, 4), c.referenceAngle);
        QCOMPARE(list.CellTextAt(i, 5), c.cosAlpha);
        QCOMPARE(list.CellTextAt(i, 6), c.sinAlpha);
        QCOMPARE(list.CellTextAt(i, 7), c.fx);
        QCOMPARE(list.CellTextAt(i, 8), c.fy);
        QCOMPARE(list.CellTextAt(i, 11), c.moment);
    }
    QCOMPARE(list.CellTextAt(0, 4), "0.0000");
    QCOMPARE(list.CellTextAt(0, 11), "60.0000");
    QCOMPARE(list.CellTextAt(1, 4), "270.0000");  // checked: points down now
    QCOMPARE(list.CellTextAt(1, 8), "-40.0000");
    // The input cells stay as they were.
    const auto after = inputsOf(list);
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(after[i].name, inputs[i].name);
        QCOMPARE(after[i].force, inputs[i].force);
        QCOMPARE(after[i].angle, inputs[i].angle);
        QCOMPARE(after[i].useReferenceAngle, inputs[i].useReferenceAngle);
        QCOMPARE(after[i].positionX, inputs[i].positionX);
        QCOMPARE(after[i].positionY, inputs[i].positionY);
    }
}

void RecalculationTest::setsResultsTooltipsAndLog() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "12", "200", "1.5", "-2");
    addForce(list, "F2", "8", "250", "-1", "4");
    w->tooltips.resize(5);  // from an earlier, longer table
    w->BerechneWerte();

    const ForcePass expected = RunForcePass(inputsOf(list), 4, 3.14159265);
    // The five stale entries are replaced by exactly the table's two.
    QCOMPARE(w->tooltips, expected.tooltips);
    QCOMPARE(w->Log, expected.log);
    QVERIFY(w->Log.startsWith("Berechnung für Kraft F1:\n"));
    // QVERIFY with == demands bit-equal doubles where QCOMPARE would accept a fuzzy match, so the
    // sums must come from the same arithmetic.
    QVERIFY(w->SummeFx == -14.012472649887799);
    QVERIFY(w->SummeFy == -11.621782627575918);
    QVERIFY(w->SummeMoment == -10.246799755007469);
    QVERIFY(w->ResultierendeKraft == 18.204813132973353);
    QVERIFY(w->ResultierenderWinkel == -140.32808085807477);
    // The lever arm is the moment over the resultant, about -0.563 here.
    QVERIFY(w->AbstandR == -10.246799755007469 / 18.204813132973353);

    // A second pass over the same table writes the same again.
    const QString log = w->Log;
    const QString moment = list.CellTextAt(1, 11);
    // The log, the moment cell and the tooltips are rebuilt each pass, not appended to.
    w->BerechneWerte();
    QCOMPARE(w->Log, log);
    QCOMPARE(list.CellTextAt(1, 11), moment);
    QCOMPARE(w->tooltips, expected.tooltips);
}

void RecalculationTest::emptiedTable() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "10", "0", "0", "1");
    addForce(list, "F2", "10", "180", "0", "-1");
    w->BerechneWerte();
    // Equal, opposite forces at y = 1 and y = -1: Fx and Fy cancel while the moments add to -20,
    // so R is 0 and -20 / 0 is negative infinity.
    QVERIFY(w->SummeMoment == -20.0);
    QVERIFY(std::isinf(w->AbstandR) && w->AbstandR < 0);  // a couple: R is 0

    list.RemoveAllRows();
    // With no rows every sum is zero and the log holds only the totals, whose lever-arm line shows
    // a dash.
    w->BerechneWerte();
    QVERIFY(w->tooltips.empty());
    QVERIFY(w->Log.startsWith("Gesamtergebnisse:\n"));
    QVERIFY(w->Log.endsWith("    • r = 0.0000 kNm / 0.0000 kN = – m\n"));
    for (double value :
         {w->SummeFx, w->SummeFy, w->SummeMoment, w->ResultierendeKraft, w->ResultierenderWinkel}) {
        QCOMPARE(value, 0.0);
    }
    // 0 / 0 gives NaN, unlike the infinity of the couple above.
    QVERIFY(std::isnan(w->AbstandR));
}

void RecalculationTest::followsTheDecimals() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "10", "30", "2", "1");
    // Dezimalstellen sets the digits of every written cell; with 2, the 10 kN force at 30° shows
    // components 8.66 and 5.00.
    w->Dezimalstellen = 2;
    w->BerechneWerte();
    const QStringList two{list.CellTextAt(0, 4), list.CellTextAt(0, 5), list.CellTextAt(0, 6),
                          list.CellTextAt(0, 7), list.CellTextAt(0, 8), list.CellTextAt(0, 11)};
    QCOMPARE(two, (QStringList{"210.00", "0.87", "0.50", "8.66", "5.00", "1.34"}));
    w->Dezimalstellen = 8;
    w->BerechneWerte();
    // At eight digits Fy shows just under 5, which two digits had rounded up to 5.00.
    QCOMPARE(list.CellTextAt(0, 8), "4.99999999");
    // The tooltips follow the setting too: the fourth part of row 0's tooltip opens with the
    // reference angle at eight digits.
    QVERIFY(w->tooltips[0].at(3).startsWith("Referenzwinkel: 210.00000000°\n"));
}

void RecalculationTest::onlyCheckedMeansChecked() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    // An indeterminate box counts as unchecked: F1 keeps Fx = 10 while the checked F2 at the same
    // angle gets -10.
    addForce(list, "F1", "10", "0", "", "", State::Indeterminate);
    addForce(list, "F2", "10", "0", "", "", State::Checked);
    w->BerechneWerte();
    QCOMPARE(list.CellTextAt(0, 7), "10.0000");
    QCOMPARE(list.CellTextAt(1, 7), "-10.0000");
}

// The widths that stay are those PasseSpaltenbreitenAn makes, after the twelve equal
// shares the pass sets first.
void RecalculationTest::endsWithTheFittedWidths() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "1234567", "30", "2", "1");
    list.SetColumnWidths("80,80");
    w->BerechneWerte();
    const QString afterPass = list.ColumnWidths();
    // Widths set before the pass do not survive it.
    QVERIFY(afterPass != "80,80");

    // Fitting alone from twelve equal shares reproduces the widths the pass left, so nothing after
    // the fit changes them.
    list.SetColumnWidths("*,*,*,*,*,*,*,*,*,*,*,*");
    w->PasseSpaltenbreitenAn(list);
    QCOMPARE(afterPass, list.ColumnWidths());
}

void RecalculationTest::pushesTheTextOnlyWhileTheWindowIsOpen() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "10", "30");
    w->BerechneWerte();
    QVERIFY(noLogWindow());  // closed: no window is built

    // Global::LogWindow builds the window, and setting Logbool puts the current text into it at
    // once, before any new pass.
    LogWindow& log = Global::LogWindow();
    w->Logbool = true;
    QCOMPARE(log.TextArea1()->Text(), w->Log);
    list.SetCellTextAt(0, 1, "20");
    w->BerechneWerte();
    QVERIFY(w->Log.contains("    • Fx = 20.0000 * "));
    QCOMPARE(log.TextArea1()->Text(), w->Log);
    QCOMPARE(&Global::LogWindow(), &log);

    // Closing clears Logbool; delivering the deferred deletes removes the window, so noLogWindow
    // can show the next pass builds none.
    log.close();
    QVERIFY(!w->Logbool);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list.SetCellTextAt(0, 1, "30");
    w->BerechneWerte();
    QVERIFY(noLogWindow());
}

void RecalculationTest::neverRepaintsTheCanvas() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    addForce(list, "F1", "10", "30");
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    int paints = 0;
    // The canvas's Paint handler becomes a counter, and one forced repaint proves the counter is
    // reached.
    w->Canvas1()->Paint = [&paints](Graphics&, const std::vector<QRect>&) { ++paints; };
    w->Canvas1()->repaint();
    QCOMPARE(paints, 1);

    w->BerechneWerte();
    // After the pass and a 50 ms wait the count is still 1: the pass neither paints the canvas nor
    // schedules a paint that arrives within that time.
    QTest::qWait(50);
    QCOMPARE(paints, 1);
}

VEKTRANO_TEST_MAIN(RecalculationTest)
#include "test_recalculation.moc"
