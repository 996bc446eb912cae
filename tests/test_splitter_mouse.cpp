// Tests of dragging the splitter bar of the shown main window with real mouse events.
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

QRect geometry(const DesktopUIControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

}  // namespace

// The bar in the shown main window, driven by mouse events that enter through the
// window as the windowing system's would: the pointer's hover, the press, moves with the
// button held and the release.
class SplitterMouseTest : public QObject {
    Q_OBJECT

  private slots:
    void dragTheBarWithTheMouse();
    void anotherButtonLeavesTheDragGoing();
    void barStaysInsideWhenTheWindowShrinks_data();
    void barStaysInsideWhenTheWindowShrinks();
};

void SplitterMouseTest::dragTheBarWithTheMouse() {
    WindowFixture w;
    Vektrano& window = w.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    DesktopListBox* table = w->ListBox1();
    DesktopCanvas* canvas = w->Canvas1();
    const auto onBar = [&] { return bar->mapTo(&window, QPoint(500, 5)); };
    const QPoint overCanvas = canvas->mapTo(&window, QPoint(500, 300));

    // Hovering over the bar shows the up-down arrow; leaving it restores the cursor.
    QTest::mouseMove(handle, overCanvas);
    QTest::mouseMove(handle, onBar());
    QTRY_VERIFY(bar->MouseCursor() == StandardCursor::ArrowNorthSouth);
    QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);

    // Down by 40 in four moves: the bar follows the pointer.
    QPoint grab = onBar();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    for (int dy = 10; dy <= 40; dy += 10) {
        QTest::mouseMove(handle, grab + QPoint(0, dy));
    }
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, 40));
    QCOMPARE(table->height(), 288 + 40);
    QCOMPARE(bar->geometry(), QRect(0, 328, 1010, 13));
    QCOMPARE(canvas->geometry(), QRect(0, 338, 1010, 394));
    QCOMPARE(bar->StartY(), 5);

    // Moving without the button held moves nothing; leaving the bar ends the arrow.
    QTest::mouseMove(handle, grab + QPoint(0, 80));
    QCOMPARE(bar->Top(), 328);
    QTest::mouseMove(handle, overCanvas);
    QTRY_VERIFY(bar->MouseCursor() == StandardCursor::Ordinary);

    // Flung far above the window: the table shrinks to nothing, the bar stays at the top
    // where it is grabbed again and dragged back down.
    grab = onBar();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, QPoint(grab.x(), -3000));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(grab.x(), -3000));
    QCOMPARE(geometry(table), QRect(0, 0, 1010, 0));
    QCOMPARE(geometry(bar), QRect(0, 0, 1010, 13));

    grab = onBar();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, grab + QPoint(0, 100));
    QTest::mouseMove(handle, grab + QPoint(0, 200));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, 200));
    QCOMPARE(table->height(), 200);
    QCOMPARE(geometry(bar), QRect(0, 200, 1010, 13));
    QCOMPARE(geometry(canvas), QRect(0, 210, 1010, 522));

    // Flung far below: the bar stops at the window's lower edge.
    grab = onBar();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, QPoint(grab.x(), 5000));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(grab.x(), 5000));
    QCOMPARE(geometry(bar), QRect(0, 719, 1010, 13));
    QCOMPARE(geometry(canvas), QRect(0, 729, 1010, 3));
    QCOMPARE(table->height(), 719);
}

// A click of the right button while the bar is dragged with the left one neither ends
// nor restarts the drag.
void SplitterMouseTest::anotherButtonLeavesTheDragGoing() {
    WindowFixture w;
    Vektrano& window = w.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    const QPoint grab = bar->mapTo(&window, QPoint(500, 5));
    const auto rightClick = [&](QPoint at) {
        QTest::mousePress(handle, Qt::RightButton, {}, at);
        QTest::mouseRelease(handle, Qt::RightButton, {}, at);
    };

    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    QTest::mouseMove(handle, grab + QPoint(0, 20));
    rightClick(grab + QPoint(0, 20));
    QTest::mouseMove(handle, grab + QPoint(0, 60));
    QCOMPARE(bar->Top(), 288 + 60);

    // Far above the window the bar stops at the top, below the pointer. Clicked there, the
    // drag still keeps the point first grabbed: the bar waits until the pointer is back.
    QTest::mouseMove(handle, grab + QPoint(0, -400));
    QCOMPARE(bar->Top(), 0);
    rightClick(grab + QPoint(0, -400));
    QTest::mouseMove(handle, grab + QPoint(0, -350));
    QCOMPARE(bar->Top(), 0);
    QCOMPARE(bar->StartY(), 5);
    QTest::mouseMove(handle, grab + QPoint(0, -188));
    QCOMPARE(bar->Top(), 100);

    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, -188));
    QTest::mouseMove(handle, grab + QPoint(0, -100));
    QCOMPARE(bar->Top(), 100);
}

void SplitterMouseTest::barStaysInsideWhenTheWindowShrinks_data() {
    QTest::addColumn<bool>("byProgram");
    QTest::addColumn<int>("shorter");
    QTest::newRow("the user makes it as short as it goes") << false << 10000;
    QTest::newRow("the program makes it as short as it goes") << true << 10000;
    // Before, the canvas stayed below such a window's edge when the bar was then dragged.
    QTest::newRow("the user cuts off the bar's lower 8 rows") << false << 8;
}

// A bar dragged to the bottom of a tall window, which is then made shorter: the bar and
// the canvas move up with the window's lower edge, the table gives up the height, and
// the bar is grabbed and dragged as before.
void SplitterMouseTest::barStaysInsideWhenTheWindowShrinks() {
    QFETCH(bool, byProgram);
    QFETCH(int, shorter);
    WindowFixture w;
    Vektrano& window = w.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    const QWidget* content = window.centralWidget();
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    DesktopListBox* table = w->ListBox1();
    DesktopCanvas* canvas = w->Canvas1();
    // Grabbed near its top, where it shows also when the window cuts off its lower rows.
    const auto onBar = [&] { return bar->mapTo(&window, QPoint(500, 2)); };
    const auto drag = [&](int dy) {
        const QPoint grab = onBar();
        QTest::mousePress(handle, Qt::LeftButton, {}, grab);
        QTest::mouseMove(handle, grab + QPoint(0, dy));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, dy));
    };
    // Every control where its numbers say, none of negative size, and the bar wholly
    // inside the content area with the table above it and the canvas below to the edge.
    const auto laidOut = [&] {
        const int height = content->height();
        const int top = bar->Top();
        return geometry(bar) == bar->geometry() && geometry(canvas) == canvas->geometry() &&
               geometry(table) == table->geometry() && top >= 0 && top + 13 <= height &&
               table->Height() == top && canvas->Top() == top + 10 &&
               canvas->Height() == height - (top + 10);
    };

    const int tall = content->height() + 400;
    window.resize(window.width(), window.height() + 400);
    QTRY_COMPARE(content->height(), tall);
    QCOMPARE(canvas->Height(), 434 + 400);
    drag(5000);
    QCOMPARE(bar->Top(), tall - 13);
    QVERIFY(laidOut());

    const int least = window.MinimumHeight();
    const int height = std::max(tall - shorter, least);
    if (byProgram) {
        window.SetHeight(tall - shorter);
    } else {
        window.resize(window.width(), window.height() - shorter);
    }
    QTRY_COMPARE(content->height(), height);
    QCOMPARE(bar->Top(), height - 13);
    QVERIFY(laidOut());

    // The bar under the pointer again: up by 200.
    drag(-200);
    QCOMPARE(bar->Top(), height - 13 - 200);
    QCOMPARE(canvas->Height(), 203);
    QVERIFY(laidOut());

    // Made taller, the window gives the height to the canvas; dragging down stops once the
    // canvas is at its least height.
    window.resize(window.width(), window.height() + 400);
    QTRY_COMPARE(content->height(), height + 400);
    QCOMPARE(canvas->Height(), 603);
    for (int i = 0; i < 10; ++i) {
        drag(120);
    }
    QCOMPARE(canvas->Height(), 603 - 5 * 120);
    QVERIFY(laidOut());
}

VEKTRANO_TEST_MAIN(SplitterMouseTest)
#include "test_splitter_mouse.moc"
