// Tests of real wheel events over the force table and the solution text, including the
// partial turns of fine wheels and touchpads.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "platform/base/Color.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// The mouse wheel over the force table and over the solution text, with real wheel events:
// which way adds, and what partial turns of fine wheels and touchpads do. (Which way sizes
// the solution text is tested with the solution-text window.)
class WheelTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();

    void tableAddsWhenTurnedAway_data();
    void tableAddsWhenTurnedAway();
    void partTurnsOverAnInputCellStepThatCell();
    void partTurnsElsewhereScrollTheTable();
    void partTurnsWithControlSizeTheTextWithoutScrolling();
    void partTurnsWithoutControlScrollTheText();
};

namespace {

constexpr int kNotch = 120;  // one step of a classic wheel, in eighths of a degree

// A wheel event at a point of the widget; positive angles: turned away from the user.
void turn(QWidget* widget, const QPoint& at, int angle, Qt::KeyboardModifiers mods = {}) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The force table with enough forces to scroll.
DesktopListBox& forceTable(Vektrano& w) {
    DesktopListBox& list = *w.ListBox1();
    list.SetColumnCount(11);
    list.SetDefaultRowHeight(30);
    for (int i = 0; i < 40; ++i) {
        list.AddRow({QStringLiteral("F%1").arg(i + 1), QStringLiteral("%1").arg(10 + i),
                     QStringLiteral("45")});
        list.SetRowTagAt(i, QVariant::fromValue(Color::RGB(220, 230, 240)));
    }
    QApplication::processEvents();
    return list;
}

QPoint cellPoint(const DesktopListBox& list, int row, int column) {
    return list.visualRect(list.model()->index(row, column)).center();
}

QString manyLines() {
    QString text;
    for (int i = 0; i < 400; ++i) {
        text += QStringLiteral("Zeile %1\n").arg(i);
    }
    return text;
}

// The solution-text window, shown with a long text that can scroll.
DesktopTextArea& solutionText(WindowFixture& w) {
    w->Log = manyLines();
    LogWindow& log = Global::LogWindow();
    if (!QTest::qWaitForWindowExposed(&log)) {
        qWarning("solution text not exposed");
    }
    DesktopTextArea& area = *log.TextArea1();
    area.SetFontSize(20);
    QScrollBar* bar = area.verticalScrollBar();
    if (!QTest::qWaitFor([&] { return bar->maximum() > 10; })) {
        qWarning("solution text does not scroll");
    }
    bar->setValue(5);
    return area;
}

}  // namespace

void WheelTest::cleanup() {
    for (DesktopWindow* window : std::vector(DesktopWindow::Windows())) {
        if (auto* log = dynamic_cast<LogWindow*>(window)) {
            log->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WheelTest::tableAddsWhenTurnedAway_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("force");
    QTest::newRow("away from the user") << kNotch << "11";
    QTest::newRow("toward the user") << -kNotch << "9";
    QTest::newRow("two notches at once") << 2 * kNotch << "11";
}

void WheelTest::tableAddsWhenTurnedAway() {
    QFETCH(int, angle);
    QFETCH(QString, force);
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    turn(list.viewport(), cellPoint(list, 0, 1), angle);
    QCOMPARE(list.CellTextAt(0, 1), force);
    QCOMPARE(list.verticalScrollBar()->value(), 0);
}

// Partial turns over a cell that the wheel steps are kept for that cell: the table stays
// still and the whole step goes to the cell under the pointer.
void WheelTest::partTurnsOverAnInputCellStepThatCell() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    const QPoint at = cellPoint(list, 2, 1);
    for (int i = 0; i < 7; ++i) {
        turn(list.viewport(), at, -15);
        QCOMPARE(list.verticalScrollBar()->value(), 0);
    }
    QCOMPARE(list.CellTextAt(2, 1), QStringLiteral("12"));
    turn(list.viewport(), at, -15);
    QCOMPARE(list.CellTextAt(2, 1), QStringLiteral("11"));
    QCOMPARE(list.verticalScrollBar()->value(), 0);
    for (int row = 0; row < list.RowCount(); ++row) {
        QCOMPARE(list.CellTextAt(row, 1), QString::number(10 + row - (row == 2 ? 1 : 0)));
    }

    // Turning back the other way starts a new step: the part collected above is gone.
    // (The step refitted the columns: the cell has moved.)
    const QPoint again = cellPoint(list, 2, 1);
    for (int i = 0; i < 4; ++i) {
        turn(list.viewport(), again, -15);
    }
    for (int i = 0; i < 8; ++i) {
        turn(list.viewport(), again, 15);
    }
    QCOMPARE(list.CellTextAt(2, 1), QStringLiteral("12"));
    QCOMPARE(list.verticalScrollBar()->value(), 0);
}

void WheelTest::partTurnsElsewhereScrollTheTable() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    const QPoint name = cellPoint(list, 2, 0);
    for (int i = 0; i < 16; ++i) {
        turn(list.viewport(), name, -15);
    }
    QVERIFY(list.verticalScrollBar()->value() > 0);
    for (int row = 0; row < list.RowCount(); ++row) {
        QCOMPARE(list.CellTextAt(row, 1), QString::number(10 + row));
    }
}

void WheelTest::partTurnsWithControlSizeTheTextWithoutScrolling() {
    WindowFixture w;
    DesktopTextArea& area = solutionText(w);
    w.services.controlKey = true;
    for (int i = 0; i < 7; ++i) {
        turn(area.viewport(), QPoint(20, 20), 15, Qt::ControlModifier);
        QCOMPARE(area.verticalScrollBar()->value(), 5);
        QCOMPARE(area.FontSize(), 20.0f);
    }
    turn(area.viewport(), QPoint(20, 20), 15, Qt::ControlModifier);
    QCOMPARE(area.FontSize(), 21.0f);
    QCOMPARE(area.verticalScrollBar()->value(), 5);
}

void WheelTest::partTurnsWithoutControlScrollTheText() {
    WindowFixture w;
    DesktopTextArea& area = solutionText(w);
    for (int i = 0; i < 16; ++i) {
        turn(area.viewport(), QPoint(20, 20), -15);
    }
    QVERIFY(area.verticalScrollBar()->value() > 5);
    QCOMPARE(area.FontSize(), 20.0f);
}

VEKTRANO_TEST_MAIN(WheelTest)
#include "test_wheel.moc"
