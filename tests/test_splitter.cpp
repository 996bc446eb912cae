// Tests of Kelo_Splitter: its settings, drag steps and their limits, the cursor, the
// controls registered on either side, and the bar of the main window.
#include <QEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "app/Vektrano.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Errors.h"
#include "platform/controls/ControlFamilies.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopSeparator.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/controls/DesktopToolbar.h"
#include "platform/controls/Timer.h"
#include "platform/drawing/Picture.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

using Sizes = std::vector<int>;

// The bar's private operations, for the tests.
struct Kelo_SplitterTestAccess {
    // Forwards to the bar's private check, which the tests show is true for an event only after a
    // handler has been assigned to it.
    static bool IsEventImplemented(const Kelo_Splitter& s, const QString& name) {
        return s.IsEventImplemented(name);
    }
};

namespace {

// Counts the paint events an object receives.
class PaintCounter : public QObject {
  public:
    // Counts Paint events as an event filter; returning false lets every event reach its target,
    // so counting changes nothing.
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A bar with canvases of the given sizes along its drag axis before and after it, laid
// out edge to edge starting at 0. No window holds them.
struct Arrangement {
    Kelo_Splitter bar;
    std::vector<std::unique_ptr<DesktopCanvas>> before;
    std::vector<std::unique_ptr<DesktopCanvas>> after;
    int moved = 0;

    // Before-canvases all start at 0 and overlap; the bar sits past the largest of them, and every
    // after-canvas starts right past the bar. The bar is vertical only when narrower than tall, so
    // a square bar is laid out horizontally. Example: a 1010 by 13 bar with {288} and {434} puts
    // the bar at top 288 and the canvas at 301, 434 high. Controls are added with minimum 0, which
    // leaves the class minimum of 100.
    Arrangement(int barWidth, int barHeight, const Sizes& beforeSizes, const Sizes& afterSizes) {
        const bool vertical = barWidth < barHeight;
        // Sizes run along the drag axis; the cross size is fixed at 300 or 1010.
        const auto place = [vertical](DesktopCanvas& c, int position, int size) {
            if (vertical) {
                c.SetLeft(position);
                c.SetWidth(size);
                c.SetHeight(300);
            } else {
                c.SetTop(position);
                c.SetHeight(size);
                c.SetWidth(1010);
            }
        };
        int position = 0;
        for (int size : beforeSizes) {
            before.push_back(std::make_unique<DesktopCanvas>());
            place(*before.back(), 0, size);
            bar.AddControlBefore(before.back().get(), 0);
            // With {300, 100} the bar goes to 300, past the taller canvas.
            position = std::max(position, size);
        }
        bar.SetWidth(barWidth);
        bar.SetHeight(barHeight);
        vertical ? bar.SetLeft(position) : bar.SetTop(position);
        position += vertical ? barWidth : barHeight;
        for (int size : afterSizes) {
            after.push_back(std::make_unique<DesktopCanvas>());
            place(*after.back(), position, size);
            bar.AddControlAfter(after.back().get(), 0);
        }
        // The handler captures this, so an Arrangement must stay where it was built for moved to
        // count.
        bar.SplitterMoved = [this] { ++moved; };
    }
};

// Width for a vertical bar, height otherwise: the extent a drag changes.
Sizes sizesOf(const std::vector<std::unique_ptr<DesktopCanvas>>& controls, bool vertical) {
    Sizes sizes;
    for (const auto& c : controls) {
        sizes.push_back(vertical ? c->Width() : c->Height());
    }
    return sizes;
}

// Left or top: the coordinate a drag may shift.
Sizes positionsOf(const std::vector<std::unique_ptr<DesktopCanvas>>& controls, bool vertical) {
    Sizes positions;
    for (const auto& c : controls) {
        positions.push_back(vertical ? c->Left() : c->Top());
    }
    return positions;
}

// Built from the control's own accessors, so comparing it with QWidget::geometry shows that both
// views agree.
QRect geometry(const DesktopUIControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

}  // namespace

class SplitterTest : public QObject {
    Q_OBJECT

  private slots:
    void newBarHasTheClassSettings();
    void mainBarAfterOpening();
    void dragStep_data();
    void dragStep();
    void pointerAtRestGivesAStepOfZero();
    void barRepaintIsDeferred();
    void cursorFollowsTheShape_data();
    void cursorFollowsTheShape();
    void minimumsOnlyRise_data();
    void minimumsOnlyRise();
    void duplicatesAreKept();
    void controlsAndContainersAreAccepted_data();
    void controlsAndContainersAreAccepted();
    void otherObjectsAreRefused_data();
    void otherObjectsAreRefused();
    void flungPointerNeverLosesAControl();
    void flungVerticalBarStaysInItsWindow();
    void locksStillWorkAfterADrag();
};

// A bare bar has no controls, minimums of 100 on both sides, a 300 by 300 place locked at left and
// top, and no start point. No event name counts as implemented, known or not, until a handler is
// assigned. Assigning SplitterMoved then makes that one count.
void SplitterTest::newBarHasTheClassSettings() {
    Kelo_Splitter bar;
    QVERIFY(bar.BeforeControls().empty());
    QVERIFY(bar.AfterControls().empty());
    QCOMPARE(bar.MinBefore, 100);
    QCOMPARE(bar.MinAfter, 100);
    QVERIFY(!bar.DragImage);
    QCOMPARE(bar.StartX(), 0);
    QCOMPARE(bar.StartY(), 0);
    QCOMPARE(geometry(&bar), QRect(0, 0, 300, 300));
    QVERIFY(bar.LockLeft() && bar.LockTop());
    QVERIFY(!bar.LockRight() && !bar.LockBottom());
    QVERIFY(bar.Transparent());
    QCOMPARE(bar.BackgroundColor(), Color::White());
    QVERIFY(!bar.HasBackgroundColor());
    QVERIFY(bar.AllowTabs());
    QVERIFY(!bar.AllowFocus());
    QCOMPARE(bar.TabIndex(), 0);
    QVERIFY(bar.Enabled());
    QVERIFY(bar.Tooltip().isEmpty());
    QVERIFY(bar.MouseCursor() == StandardCursor::Ordinary);
    QVERIFY(!bar.isVisible());  // not shown on its own before a window takes it
    for (const char* name : {"Opening", "Paint", "SplitterMoved", "MouseDown", "Nonsense"}) {
        QVERIFY(!Kelo_SplitterTestAccess::IsEventImplemented(bar, QString::fromLatin1(name)));
    }
    bar.SplitterMoved = [] {};
    QVERIFY(Kelo_SplitterTestAccess::IsEventImplemented(bar, QStringLiteral("SplitterMoved")));
}

// The main window's bar is 13 high at top 288 and full width, locked left, top and right, with the
// table before it and the canvas after it.
void SplitterTest::mainBarAfterOpening() {
    WindowFixture w;
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    QCOMPARE(geometry(bar), QRect(0, 288, 1010, 13));
    QCOMPARE(bar->geometry(), QRect(0, 288, 1010, 13));
    QVERIFY(bar->LockLeft() && bar->LockTop() && bar->LockRight());
    QVERIFY(!bar->LockBottom());
    QVERIFY(!bar->Transparent());
    QCOMPARE(bar->TabIndex(), 9);
    QCOMPARE(bar->BackgroundColor(), Color::White());
    QVERIFY(!bar->HasBackgroundColor());
    QVERIFY(!bar->AllowFocus());
    QCOMPARE(bar->BeforeControls().size(), std::size_t{1});
    QCOMPARE(bar->AfterControls().size(), std::size_t{1});
    QCOMPARE(bar->BeforeControls()[0].Item(), static_cast<Object*>(w->ListBox1()));
    QCOMPARE(bar->AfterControls()[0].Item(), static_cast<Object*>(w->Canvas1()));
    QCOMPARE(bar->MinBefore, 100);
    QCOMPARE(bar->MinAfter, 100);
    // Only the opening is connected: raising the bar's own events does nothing.
    QVERIFY(Kelo_SplitterTestAccess::IsEventImplemented(*bar, QStringLiteral("Opening")));
    QVERIFY(!Kelo_SplitterTestAccess::IsEventImplemented(*bar, QStringLiteral("Paint")));
    QVERIFY(!Kelo_SplitterTestAccess::IsEventImplemented(*bar, QStringLiteral("SplitterMoved")));
}

// One drag event on a bar with canvases before and after it: what moves, what is
// refused, how often the main window is repainted at once and whether SplitterMoved
// is raised.
void SplitterTest::dragStep_data() {
    // Each row gives the bar's size, the canvas sizes on each side, the drag point, whether the
    // step is accepted and the expected step. The step is the pointer's distance from the press
    // along the drag axis: y - 5 for a horizontal bar, x - 5 for a vertical one. A refused step is
    // expected as 0.
    QTest::addColumn<QSize>("bar");
    QTest::addColumn<Sizes>("beforeSizes");
    QTest::addColumn<Sizes>("afterSizes");
    QTest::addColumn<QPoint>("pointer");  // drag position; the press was at (5, 5)
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("step");  // what the controls and the bar moved by

    const QSize horizontal(1010, 13);
    QTest::newRow("down 20") << horizontal << Sizes{288} << Sizes{434} << QPoint(5, 25) << true
                             << 20;
    QTest::newRow("up 20") << horizontal << Sizes{288} << Sizes{434} << QPoint(5, -15) << true
                           << -20;
    QTest::newRow("step of 0") << horizontal << Sizes{288} << Sizes{434} << QPoint(5, 5) << true
                               << 0;
    QTest::newRow("x ignored by a horizontal bar")
        << horizontal << Sizes{288} << Sizes{434} << QPoint(400, 5) << true << 0;
    // At its minimum of 100 the table refuses even one pixel up (4 - 5 = -1), yet it may still
    // grow.
    QTest::newRow("table at its minimum refuses up")
        << horizontal << Sizes{100} << Sizes{434} << QPoint(5, 4) << false << 0;
    QTest::newRow("table at its minimum goes down")
        << horizontal << Sizes{100} << Sizes{434} << QPoint(5, 25) << true << 20;
    // Only a control already at its minimum blocks shrinking. At 101 the table is above it, so the
    // whole step of -60 is taken and leaves 41.
    QTest::newRow("101 up by 60 becomes 41")
        << horizontal << Sizes{101} << Sizes{434} << QPoint(5, -55) << true << -60;
    // One control at its minimum blocks the whole side, though the other could give 200.
    QTest::newRow("one of two at its minimum")
        << horizontal << Sizes{300, 100} << Sizes{434} << QPoint(5, -15) << false << 0;
    QTest::newRow("canvas at its minimum refuses down")
        << horizontal << Sizes{288} << Sizes{100} << QPoint(5, 6) << false << 0;
    QTest::newRow("canvas at its minimum goes up")
        << horizontal << Sizes{288} << Sizes{100} << QPoint(5, -15) << true << -20;
    // With nothing attached, nothing blocks the step, and the bar still moves.
    QTest::newRow("empty lists") << horizontal << Sizes{} << Sizes{} << QPoint(5, 25) << true << 20;
    // A square bar is laid out as horizontal but moves by 0; the step still counts as accepted and
    // raises SplitterMoved.
    QTest::newRow("square bar") << QSize(50, 50) << Sizes{288} << Sizes{434} << QPoint(5, 25)
                                << true << 0;
    QTest::newRow("vertical bar right")
        << QSize(13, 300) << Sizes{200} << Sizes{300} << QPoint(25, 90) << true << 20;
    // x - 5 = -10 would shrink the 100-pixel canvas on the left, so the step is refused.
    QTest::newRow("vertical bar at its minimum")
        << QSize(13, 300) << Sizes{100} << Sizes{300} << QPoint(-5, 5) << false << 0;
}

void SplitterTest::dragStep() {
    QFETCH(QSize, bar);
    QFETCH(Sizes, beforeSizes);
    QFETCH(Sizes, afterSizes);
    QFETCH(QPoint, pointer);
    QFETCH(bool, accepted);
    QFETCH(int, step);

    WindowFixture w;  // the window that every accepted step repaints
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    Arrangement a(bar.width(), bar.height(), beforeSizes, afterSizes);
    const bool vertical = bar.width() < bar.height();
    const Sizes beforePositions = positionsOf(a.before, vertical);
    const Sizes afterPositions = positionsOf(a.after, vertical);
    const QRect barPlace = geometry(&a.bar);

    // The press must be taken; it records (5, 5), which StartX and StartY still report after the
    // drag.
    QVERIFY(a.bar.Event_MouseDown(5, 5));
    // Counting starts after the press, so only the drag's paints are seen.
    PaintCounter windowPaints(&w.window());
    a.bar.Event_MouseDrag(pointer.x(), pointer.y());

    // Before-controls grow by the step in place, after-controls shrink and move by it, and the bar
    // moves by it. A step of 0 leaves everything as it was.
    Sizes grown = beforeSizes;
    for (int& size : grown) {
        size += step;
    }
    Sizes shrunk = afterSizes;
    Sizes movedOn = afterPositions;
    for (std::size_t i = 0; i < shrunk.size(); ++i) {
        shrunk[i] -= step;
        movedOn[i] += step;
    }
    QCOMPARE(sizesOf(a.before, vertical), grown);
    QCOMPARE(positionsOf(a.before, vertical), beforePositions);
    QCOMPARE(sizesOf(a.after, vertical), shrunk);
    QCOMPARE(positionsOf(a.after, vertical), movedOn);
    QCOMPARE(geometry(&a.bar),
             vertical ? barPlace.translated(step, 0) : barPlace.translated(0, step));
    QCOMPARE(a.bar.StartX(), 5);
    QCOMPARE(a.bar.StartY(), 5);
    QCOMPARE(a.moved, accepted ? 1 : 0);
    const int attached = static_cast<int>(beforeSizes.size() + afterSizes.size());
    // An accepted step repaints the main window once per attached control, though these canvases
    // are not in it. A refused step repaints nothing.
    QCOMPARE(windowPaints.count, accepted ? attached : 0);
}

// The bar follows the pointer: once it has moved, a pointer that stays where it was
// lies at the press point again.
void SplitterTest::pointerAtRestGivesAStepOfZero() {
    // The canvas starts at 298, 434 high, under the bar at 288. Dragging from y 5 to 25 grows the
    // table from 288 to 308 and moves the canvas 20 down, shrinking it to 414.
    WindowFixture w;
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    int moved = 0;
    bar->SplitterMoved = [&moved] { ++moved; };
    bar->Event_MouseDown(500, 5);
    bar->Event_MouseDrag(500, 25);
    QCOMPARE(w->ListBox1()->Height(), 308);
    QCOMPARE(geometry(w->Canvas1()), QRect(0, 318, 1010, 414));
    QCOMPARE(bar->Top(), 308);
    // The same parent point, 288 + 25, now maps to y 5 in the bar, the press point. The second
    // drag is therefore a step of 0, which still raises SplitterMoved, so moved reaches 2.
    const QPoint pointer = bar->mapFromParent(QPoint(500, 288 + 25));
    QCOMPARE(pointer, QPoint(500, 5));
    bar->Event_MouseDrag(pointer.x(), pointer.y());
    QCOMPARE(w->ListBox1()->Height(), 308);
    QCOMPARE(bar->Top(), 308);
    QCOMPARE(moved, 2);
}

// The bar is only marked for repainting; the platform paints it after the handler.
void SplitterTest::barRepaintIsDeferred() {
    Kelo_Splitter bar;  // square: no step moves anything, and no control is attached
    bar.SetWidth(50);
    bar.SetHeight(50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Flushes the paints from showing, so only the drag's paints are counted.
    QCoreApplication::processEvents();
    PaintCounter paints(&bar);
    bar.Event_MouseDown(5, 5);
    bar.Event_MouseDrag(5, 25);
    // No paint arrives inside the handler; QTRY_COMPARE then waits for the one the platform
    // delivers later.
    QCOMPARE(paints.count, 0);
    QTRY_COMPARE(paints.count, 1);

    bar.SetWidth(300);  // horizontal, with a table at its minimum above it
    DesktopCanvas table;
    table.SetHeight(100);
    bar.AddControlBefore(&table, 0);
    QCoreApplication::processEvents();
    paints.count = 0;
    bar.Event_MouseDrag(5, 0);  // refused
    QTest::qWait(20);
    // y 0 is a step of -5 against a table at its minimum, and no repaint follows within 20 ms.
    QCOMPARE(paints.count, 0);
}

// A vertical bar gets the east-west cursor. Horizontal and square bars get north-south, matching
// the square's horizontal layout.
void SplitterTest::cursorFollowsTheShape_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("shape");
    QTest::newRow("horizontal") << QSize(1010, 13) << int(StandardCursor::ArrowNorthSouth)
                                << int(Qt::SizeVerCursor);
    QTest::newRow("square") << QSize(50, 50) << int(StandardCursor::ArrowNorthSouth)
                            << int(Qt::SizeVerCursor);
    QTest::newRow("vertical") << QSize(13, 300) << int(StandardCursor::ArrowEastWest)
                              << int(Qt::SizeHorCursor);
}

void SplitterTest::cursorFollowsTheShape() {
    QFETCH(QSize, size);
    QFETCH(int, cursor);
    QFETCH(int, shape);
    Kelo_Splitter bar;
    bar.SetWidth(size.width());
    bar.SetHeight(size.height());
    // Entering sets the bar's own cursor, so WA_SetCursor is on and the widget's shape matches;
    // leaving returns both to the ordinary arrow.
    bar.Event_MouseEnter();
    QCOMPARE(int(bar.MouseCursor()), cursor);
    QVERIFY(bar.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(int(bar.cursor().shape()), shape);
    bar.Event_MouseExit();
    QVERIFY(bar.MouseCursor() == StandardCursor::Ordinary);
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
}

// A minimum given with a control replaces the side's minimum only when larger: 120 then 80 keeps
// 120, while 0, -5 or 100 leave the default 100. The other side always stays at 100.
void SplitterTest::minimumsOnlyRise_data() {
    QTest::addColumn<bool>("after");
    QTest::addColumn<Sizes>("minimums");
    QTest::addColumn<int>("expected");
    for (bool after : {false, true}) {
        const char* side = after ? "after" : "before";
        QTest::addRow("%s 150", side) << after << Sizes{150} << 150;
        QTest::addRow("%s 120 then 80", side) << after << Sizes{120, 80} << 120;
        QTest::addRow("%s 0", side) << after << Sizes{0} << 100;
        QTest::addRow("%s -5", side) << after << Sizes{-5} << 100;
        QTest::addRow("%s 100", side) << after << Sizes{100} << 100;
    }
}

void SplitterTest::minimumsOnlyRise() {
    QFETCH(bool, after);
    QFETCH(Sizes, minimums);
    QFETCH(int, expected);
    Kelo_Splitter bar;
    DesktopCanvas canvas;
    for (int minimum : minimums) {
        after ? bar.AddControlAfter(&canvas, minimum) : bar.AddControlBefore(&canvas, minimum);
    }
    QCOMPARE(after ? bar.MinAfter : bar.MinBefore, expected);
    QCOMPARE(after ? bar.MinBefore : bar.MinAfter, 100);
}

// The lists keep every addition, the same canvas twice before and once after as well.
void SplitterTest::duplicatesAreKept() {
    Kelo_Splitter bar;
    DesktopCanvas canvas;
    bar.AddControlBefore(&canvas, 0);
    bar.AddControlBefore(&canvas, 0);
    bar.AddControlAfter(&canvas, 0);
    QCOMPARE(bar.BeforeControls().size(), std::size_t{2});
    QCOMPARE(bar.AfterControls().size(), std::size_t{1});
    QCOMPARE(bar.BeforeControls()[0].Item(), static_cast<Object*>(&canvas));
    QCOMPARE(bar.BeforeControls()[1].Item(), static_cast<Object*>(&canvas));
    QCOMPARE(bar.AfterControls()[0].Item(), static_cast<Object*>(&canvas));
}

// Each of these kinds, controls and containers alike, is accepted on both sides, including another
// splitter.
void SplitterTest::controlsAndContainersAreAccepted_data() {
    QTest::addColumn<std::shared_ptr<Object>>("item");
    QTest::newRow("list box") << std::shared_ptr<Object>(std::make_shared<DesktopListBox>());
    QTest::newRow("canvas") << std::shared_ptr<Object>(std::make_shared<DesktopCanvas>());
    QTest::newRow("separator") << std::shared_ptr<Object>(std::make_shared<DesktopSeparator>());
    QTest::newRow("toolbar") << std::shared_ptr<Object>(std::make_shared<DesktopToolbar>());
    QTest::newRow("text area") << std::shared_ptr<Object>(std::make_shared<DesktopTextArea>());
    QTest::newRow("another splitter") << std::shared_ptr<Object>(std::make_shared<Kelo_Splitter>());
    QTest::newRow("container") << std::shared_ptr<Object>(std::make_shared<DesktopContainer>());
    QTest::newRow("rect control") << std::shared_ptr<Object>(std::make_shared<RectControl>());
    QTest::newRow("container control")
        << std::shared_ptr<Object>(std::make_shared<ContainerControl>());
}

void SplitterTest::controlsAndContainersAreAccepted() {
    QFETCH(std::shared_ptr<Object>, item);
    Kelo_Splitter bar;
    bar.AddControlBefore(item.get(), 0);
    bar.AddControlAfter(item.get(), 0);
    QCOMPARE(bar.BeforeControls().size(), std::size_t{1});
    QCOMPARE(bar.AfterControls().size(), std::size_t{1});
    QCOMPARE(bar.BeforeControls()[0].Item(), item.get());
}

// Objects that are neither a control nor a container are refused, and so is a null pointer.
void SplitterTest::otherObjectsAreRefused_data() {
    QTest::addColumn<std::shared_ptr<Object>>("item");
    QTest::newRow("timer") << std::shared_ptr<Object>(std::make_shared<Timer>());
    QTest::newRow("wrapper") << std::shared_ptr<Object>(std::make_shared<MovableControl>(nullptr));
    QTest::newRow("picture") << std::shared_ptr<Object>(std::make_shared<Picture>(10, 10));
    QTest::newRow("dictionary") << std::shared_ptr<Object>(std::make_shared<Dictionary>());
    QTest::newRow("plain object") << std::make_shared<Object>();
    QTest::newRow("nothing") << std::shared_ptr<Object>();
}

void SplitterTest::otherObjectsAreRefused() {
    QFETCH(std::shared_ptr<Object>, item);
    Kelo_Splitter bar;
    DesktopCanvas canvas;
    bar.AddControlBefore(&canvas, 0);
    for (bool after : {false, true}) {
        // Each side throws UnsupportedOperationException with error number 0. The minimum of 500
        // passed with the refused item is not applied, and the canvas added earlier stays the only
        // entry.
        try {
            after ? bar.AddControlAfter(item.get(), 500) : bar.AddControlBefore(item.get(), 500);
            QFAIL("no exception");
        } catch (const UnsupportedOperationException& e) {
            QCOMPARE(e.Message(),
                     QStringLiteral("The passed item is not a control or a container"));
            QCOMPARE(e.ErrorNumber(), 0);
        }
    }
    QCOMPARE(bar.BeforeControls().size(), std::size_t{1});
    QVERIFY(bar.AfterControls().empty());
    QCOMPARE(bar.MinBefore, 100);
    QCOMPARE(bar.MinAfter, 100);
}

// A pointer thrown far past the window never costs a control: the step is shortened so
// that no control shrinks below nothing and the bar stays in the window, where it can
// be grabbed again and dragged back.
void SplitterTest::flungPointerNeverLosesAControl() {
    WindowFixture w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    DesktopListBox* table = w->ListBox1();
    DesktopCanvas* canvas = w->Canvas1();
    int moved = 0;
    bar->SplitterMoved = [&moved] { ++moved; };

    // The main area is 732 high: the table runs from 0 to 288, the bar from 288, and the canvas
    // from 298, 434 high.
    bar->Event_MouseDown(500, 5);
    bar->Event_MouseDrag(500, -5000);
    // Going up, the step is cut to -288, the table's whole height, so no control gets a negative
    // size and the canvas grows to 722.
    QCOMPARE(table->Height(), 0);
    QCOMPARE(geometry(bar), QRect(0, 0, 1010, 13));
    QCOMPARE(geometry(canvas), QRect(0, 10, 1010, 722));
    QCOMPARE(moved, 1);
    bar->Event_MouseDrag(500, -5000 + 288);  // still far above: the table is at its minimum
    QCOMPARE(moved, 1);

    // A new press starts from the bar's new place at top 0.
    bar->Event_MouseDown(500, 5);
    bar->Event_MouseDrag(500, 5000);
    // The canvas could give 722 pixels, but the bar must stay in the window.
    QCOMPARE(geometry(bar), QRect(0, 719, 1010, 13));
    QCOMPARE(table->Height(), 719);
    QCOMPARE(geometry(canvas), QRect(0, 729, 1010, 3));
    QCOMPARE(moved, 2);
    bar->Event_MouseDrag(500, 5000);  // still far below: the canvas is below its minimum
    QCOMPARE(bar->Top(), 719);
    QCOMPARE(moved, 2);

    // 300 up from 719 leaves the table at 419 and the canvas at 303, and the QWidget geometry
    // agrees with the accessors.
    bar->Event_MouseDown(500, 5);
    bar->Event_MouseDrag(500, 5 - 300);
    QCOMPARE(table->Height(), 419);
    QCOMPARE(geometry(bar), QRect(0, 419, 1010, 13));
    QCOMPARE(geometry(canvas), QRect(0, 429, 1010, 303));
    QCOMPARE(table->height(), 419);
    QCOMPARE(canvas->geometry(), QRect(0, 429, 1010, 303));
}

// The same limits in a window of its own, 400 wide, holding a left canvas of 150, the bar at 150
// and a right canvas of 237.
void SplitterTest::flungVerticalBarStaysInItsWindow() {
    WindowFixture main;  // repainted by every step
    DesktopWindow window;
    window.SetWidth(400);
    window.SetHeight(300);
    auto* left = new DesktopCanvas();
    auto* bar = new Kelo_Splitter();
    auto* right = new DesktopCanvas();
    window.AddControl(QStringLiteral("Left"), left);
    window.AddControl(QStringLiteral("Bar"), bar);
    window.AddControl(QStringLiteral("Right"), right);
    const auto place = [](DesktopUIControl* c, int left, int width) {
        c->SetLeft(left);
        c->SetTop(0);
        c->SetWidth(width);
        c->SetHeight(300);
    };
    place(left, 0, 150);
    place(bar, 150, 13);
    place(right, 163, 237);
    bar->AddControlBefore(left, 0);
    bar->AddControlAfter(right, 0);

    bar->Event_MouseDown(5, 5);
    // The step is cut to 237, so the bar ends at the window's right edge and the right canvas has
    // width 0.
    bar->Event_MouseDrag(9000, 5);
    QCOMPARE(geometry(left), QRect(0, 0, 387, 300));
    QCOMPARE(geometry(bar), QRect(387, 0, 13, 300));
    QCOMPARE(geometry(right), QRect(400, 0, 0, 300));

    bar->Event_MouseDown(5, 5);
    // The step of -387 empties the left canvas and puts the bar at 0. The right canvas, at width 0
    // and below its minimum, may still grow.
    bar->Event_MouseDrag(-9000, 5);
    QCOMPARE(geometry(left), QRect(0, 0, 0, 300));
    QCOMPARE(geometry(bar), QRect(0, 0, 13, 300));
    QCOMPARE(geometry(right), QRect(13, 0, 387, 300));
}

// The window's edge locks go on working from where the bar left the controls.
void SplitterTest::locksStillWorkAfterADrag() {
    WindowFixture w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    Kelo_Splitter* bar = w->Kelo_Splitter1();
    bar->Event_MouseDown(500, 5);
    // A drag of 100 down leaves the table 388 high and the canvas starting at 398.
    bar->Event_MouseDrag(500, 105);
    // At 900, 168 taller, the table and bar keep their places while the canvas grows by the same
    // 168 to 502.
    w->SetHeight(900);
    QTRY_COMPARE(w->centralWidget()->height(), 900);
    QCOMPARE(geometry(w->ListBox1()), QRect(0, 0, 1010, 388));
    QCOMPARE(geometry(bar), QRect(0, 388, 1010, 13));
    QCOMPARE(geometry(w->Canvas1()), QRect(0, 398, 1010, 334 + 168));
    // At 1200 wide the table, bar, canvas and separator all stretch to the full width.
    w->SetWidth(1200);
    QTRY_COMPARE(w->centralWidget()->width(), 1200);
    QCOMPARE(w->ListBox1()->Width(), 1200);
    QCOMPARE(bar->Width(), 1200);
    QCOMPARE(w->Canvas1()->Width(), 1200);
    QCOMPARE(w->Separator1()->Width(), 1200);
    QCOMPARE(w->Canvas1()->geometry(), QRect(0, 398, 1200, 502));
}

VEKTRANO_TEST_MAIN(SplitterTest)
#include "test_splitter.moc"
