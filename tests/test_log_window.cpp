// Tests of LogWindow: its layout, one window at a time, its text following the table,
// Logbool on closing, and sizing the text with Control+wheel.
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// The solution-text window: its settings, the text it copies and follows, its closing and
// the Control+wheel text size.
namespace {

// Closes the window as the user does and lets it go.
void closeAndFree(LogWindow& window) {
    // Closing runs the window's Closing handler and schedules its deletion. Delivering the posted
    // DeferredDelete events here frees it at once, so the rest of the test sees no trace of it.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One notch of the wheel over the text; toward the user when notches is negative.
void turnWheel(DesktopTextArea& area, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF at(20, 20);
    // Qt counts 120 units of angleDelta per notch, so notches = 1 gives +120, a turn away from the
    // user. pixelDelta stays empty so only the angle counts, and the event goes to the viewport,
    // where the text area receives its wheel events.
    QWheelEvent event(at, area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area.viewport(), &event);
}

// Builds 400 numbered lines, far more than the 400-pixel-high window shows, so the vertical scroll
// bar has a range for the wheel tests to move in.
QString manyLines() {
    QString text;
    for (int i = 0; i < 400; ++i) {
        text += QStringLiteral("Zeile %1\n").arg(i);
    }
    return text;
}

}  // namespace

class LogWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void settings();
    void textAreaFillsTheWindow();
    void copiesTheTextWhenItOpens();
    void oneWindowUntilItCloses();
    void closingClearsLogbool();
    void textFollowsTheTableInPlace();
    void closingAfterTheMainWindowBuildsNone();
    void wheelHandler_data();
    void wheelHandler();
    void controlWheelSizesWithoutScrolling();
    void plainWheelScrollsWithoutZoom();
    void textCannotBeEdited();
};

// Each test starts without a solution-text window, also after a failed one.
void LogWindowTest::cleanup() {
    // Walks a copy of the window list, so freeing windows inside the loop does not disturb the
    // sequence being walked.
    for (DesktopWindow* window : std::vector(DesktopWindow::Windows())) {
        if (auto* log = dynamic_cast<LogWindow*>(window)) {
            closeAndFree(*log);
        }
    }
}

// A FontSize of 0.0 is the unsized default that the wheel rows turn into 12 on the first
// Control+wheel. The four locks let the text area follow the window's size, as the next test
// checks.
void LogWindowTest::settings() {
    WindowFixture w;
    LogWindow& log = Global::LogWindow();
    QCOMPARE(log.Title(), "Lösungsansätze");
    QCOMPARE(log.Width(), 600);
    QCOMPARE(log.Height(), 400);
    QCOMPARE(log.MinimumWidth(), 64);
    QCOMPARE(log.MinimumHeight(), 64);
    QVERIFY(log.menuWidget() == nullptr);
    QVERIFY(log.isVisible());
    DesktopTextArea* area = log.TextArea1();
    QVERIFY(area->ReadOnly());
    QCOMPARE(area->FontSize(), 0.0f);
    QVERIFY(area->LockLeft() && area->LockTop() && area->LockRight() && area->LockBottom());
    QVERIFY(log.IsEventImplemented("Closing") && log.IsEventImplemented("Opening"));
}

void LogWindowTest::textAreaFillsTheWindow() {
    WindowFixture w;
    LogWindow& log = Global::LogWindow();
    DesktopTextArea* area = log.TextArea1();
    QCOMPARE(area->geometry(), QRect(0, 0, 600, 400));
    log.SetWidth(800);
    log.SetHeight(500);
    QTRY_COMPARE(area->geometry(), QRect(0, 0, 800, 500));
    log.SetWidth(10);
    log.SetHeight(10);
    // Asking for 10 by 10 is held at the 64-pixel minimums, so the area ends at 64 by 64 once the
    // resize is processed.
    QCOMPARE(log.Width(), 64);
    QTRY_COMPARE(area->geometry(), QRect(0, 0, 64, 64));
}

void LogWindowTest::copiesTheTextWhenItOpens() {
    WindowFixture w;
    w->Log = QStringLiteral("Gesamtergebnisse:\n  Summe Fx: 0.0000 kN\n");
    LogWindow& first = Global::LogWindow();
    QCOMPARE(first.TextArea1()->Text(), w->Log);
    closeAndFree(first);

    // After clearing the log, a fresh window shows empty text, which shows the text is copied when
    // a window opens, not kept from the earlier one.
    w->Log.clear();
    QVERIFY(Global::LogWindow().TextArea1()->Text().isEmpty());
}

void LogWindowTest::oneWindowUntilItCloses() {
    WindowFixture w;
    LogWindow& first = Global::LogWindow();
    QCOMPARE(&Global::LogWindow(), &first);
    first.TextArea1()->SetFontSize(30);

    QPointer<LogWindow> gone(&first);
    first.close();
    // The accessor already builds a new window while the closed one waits for deletion. The new
    // one starts at the default size 0, not the 30 set above.
    LogWindow& second = Global::LogWindow();  // before the old one is freed
    QVERIFY(&second != &first);
    QCOMPARE(second.TextArea1()->FontSize(), 0.0f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QPointer turns null once the old window is deleted, and the accessor keeps returning the
    // second window.
    QVERIFY(gone.isNull());
    QCOMPARE(&Global::LogWindow(), &second);
}

void LogWindowTest::closingClearsLogbool() {
    WindowFixture w;
    w->ListBox1()->AddRow({"F1", "10", "30"});
    LogWindow& log = Global::LogWindow();
    w->Logbool = true;  // as the toolbar's command does after showing it
    // With Logbool set, BerechneWerte also writes the freshly computed Log into the open window.
    w->BerechneWerte();
    QCOMPARE(log.TextArea1()->Text(), w->Log);
    closeAndFree(log);
    QVERIFY(!w->Logbool);
}

// While the table changes, the text follows it without moving the reader's place; a
// recalculation that changes nothing leaves the text and its selection alone.
void LogWindowTest::textFollowsTheTableInPlace() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    // Thirty rows make the log long enough that the scroll bar passes 100 once the window is
    // exposed.
    for (int i = 1; i <= 30; ++i) {
        list.AddRow({QStringLiteral("F%1").arg(i), QString::number(i), QString::number(7 * i)});
    }
    w->BerechneWerte();
    LogWindow& log = Global::LogWindow();
    w->Logbool = true;
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    DesktopTextArea* area = log.TextArea1();
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 100);
    bar->setValue(100);

    list.SetCellTextAt(0, 1, QStringLiteral("99"));
    w->BerechneWerte();
    QCOMPARE(area->Text(), w->Log);
    // Changing a cell rewrites the text, yet the scroll position stays at 100.
    QCOMPARE(bar->value(), 100);

    QTextCursor selection(area->document());
    selection.setPosition(10);
    selection.setPosition(20, QTextCursor::KeepAnchor);
    area->setTextCursor(selection);  // which scrolls to it
    // Setting the cursor moves the view, so the bar is put back to 100 before the recalculation
    // under test.
    bar->setValue(100);
    const QSignalSpy changes(area, &QPlainTextEdit::textChanged);
    w->BerechneWerte();
    // No textChanged signal means the unchanged log was not written again, so the selection from
    // 10 to 20 and the scroll position survive.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(area->textCursor().selectionStart(), 10);
    QCOMPARE(area->textCursor().selectionEnd(), 20);
    QCOMPARE(bar->value(), 100);
}

void LogWindowTest::closingAfterTheMainWindowBuildsNone() {
    WindowFixture w;
    LogWindow& log = Global::LogWindow();
    delete Global::VektranoIfOpen();  // the main window went first at quit
    closeAndFree(log);
    // VektranoIfOpen still gives null after the log window closes, so its Closing handler built no
    // new main window.
    QVERIFY(Global::VektranoIfOpen() == nullptr);
}

void LogWindowTest::wheelHandler_data() {
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("deltaY");
    QTest::addColumn<float>("after");
    QTest::addColumn<bool>("used");
    // Rows hold the starting size, whether Control is held, deltaY as the handler receives it, the
    // size afterward and whether the handler claims the event. From the default 0 any turn, even
    // none, gives 12. Otherwise a negative deltaY enlarges and a positive one shrinks by 1,
    // however many notches. Sizes stay within 12 to 72, and 14.5 is first truncated to 14, so it
    // becomes 15 or 13.
    QTest::newRow("default size, enlarge") << 0.0f << true << -1 << 12.0f << true;
    QTest::newRow("default size, shrink") << 0.0f << true << 1 << 12.0f << true;
    QTest::newRow("default size, no vertical turn") << 0.0f << true << 0 << 12.0f << true;
    QTest::newRow("enlarge") << 20.0f << true << -1 << 21.0f << true;
    QTest::newRow("shrink") << 20.0f << true << 1 << 19.0f << true;
    QTest::newRow("several notches count once") << 20.0f << true << -3 << 21.0f << true;
    QTest::newRow("largest") << 72.0f << true << -1 << 72.0f << true;
    QTest::newRow("smallest") << 12.0f << true << 1 << 12.0f << true;
    QTest::newRow("fraction truncated, enlarge") << 14.5f << true << -1 << 15.0f << true;
    QTest::newRow("fraction truncated, shrink") << 14.5f << true << 1 << 13.0f << true;
    QTest::newRow("without Control") << 20.0f << false << -1 << 20.0f << false;
}

void LogWindowTest::wheelHandler() {
    QFETCH(float, size);
    QFETCH(bool, control);
    QFETCH(int, deltaY);
    QFETCH(float, after);
    QFETCH(bool, used);
    WindowFixture w;
    // The handler reads Control from the fixture's services, not from an event, so this flag alone
    // decides the row.
    w.services.controlKey = control;
    LogWindow& log = Global::LogWindow();
    DesktopTextArea* area = log.TextArea1();
    area->SetFontSize(size);
    // The return value tells whether the handler took the event. Without Control it returns false
    // and leaves the size as it was.
    QCOMPARE(log.TextArea1_MouseWheel(*area, 5, 5, 0, deltaY), used);
    QCOMPARE(area->FontSize(), after);
}

void LogWindowTest::controlWheelSizesWithoutScrolling() {
    WindowFixture w;
    w->Log = manyLines();
    LogWindow& log = Global::LogWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    DesktopTextArea* area = log.TextArea1();
    area->SetFontSize(20);
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 10);
    bar->setValue(5);

    w.services.controlKey = true;
    turnWheel(*area, 1, Qt::ControlModifier);  // away from the user: larger
    // A turn away from the user, +120 in Qt's terms, reaches the handler as a negative deltaY and
    // enlarges 20 to 21. Two turns back then give 19.
    QCOMPARE(area->FontSize(), 21.0f);
    turnWheel(*area, -1, Qt::ControlModifier);
    turnWheel(*area, -1, Qt::ControlModifier);
    QCOMPARE(area->FontSize(), 19.0f);
    // The size lands on the font as 19 pixels, and the scroll position stays at 5, so the handled
    // event did not also scroll.
    QCOMPARE(area->font().pixelSize(), 19);
    QCOMPARE(bar->value(), 5);
}

void LogWindowTest::plainWheelScrollsWithoutZoom() {
    WindowFixture w;
    w->Log = manyLines();
    LogWindow& log = Global::LogWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    DesktopTextArea* area = log.TextArea1();
    area->SetFontSize(20);
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 10);
    bar->setValue(5);

    turnWheel(*area, -1, Qt::NoModifier);  // toward the user: down the text
    QVERIFY(bar->value() > 5);
    // The key was let go before the event was handled: the handler declines, the text
    // scrolls, and Qt's own zoom stays out.
    const int before = bar->value();
    // The event carries Control, but the fixture's controlKey is not set here, so the handler
    // treats the key as released.
    turnWheel(*area, -1, Qt::ControlModifier);
    QVERIFY(bar->value() > before);
    QCOMPARE(area->FontSize(), 20.0f);
    QCOMPARE(area->font().pixelSize(), 20);
}

void LogWindowTest::textCannotBeEdited() {
    WindowFixture w;
    w->Log = QStringLiteral("Gesamtergebnisse:\n");
    LogWindow& log = Global::LogWindow();
    DesktopTextArea* area = log.TextArea1();
    area->setFocus();
    QTest::keyClicks(area, "abc");
    QTest::keyClick(area, Qt::Key_Backspace);
    // The area is read-only, so typed keys and Backspace leave the text equal to the log.
    QCOMPARE(area->Text(), w->Log);
}

VEKTRANO_TEST_MAIN(LogWindowTest)
#include "test_log_window.moc"
