// Zoom and pan of the force polygon: the handlers' arithmetic, their silence over the
// angle diagram, and real mouse and wheel events on the canvas.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "diagrams/ZoomPan.h"
#include "platform/controls/DesktopCanvas.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

void sendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    // The event's button is always LeftButton, and `buttons` is the held state after the event, so
    // a release passes NoButton. The event is sent straight to the widget, not through the window
    // system.
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// A wheel turn of `angleY` eighths of a degree; positive: away from the user.
bool sendWheel(QWidget* to, QPoint at, int angleY) {
    // The turn goes into angleDelta; pixelDelta stays empty and the event is not inverted.
    QWheelEvent event(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angleY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &event);
    // Reports whether the canvas accepted the event; every caller here expects false.
    return event.isAccepted();
}

}  // namespace

class CanvasMouseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void zoomSteps();
    void pressAndDragsPanAndRepaint();
    void angleDiagramTakesNoMouse();
    void wheelRepaintsAndNeverClaimsTheEvent();
    void clearingResetsThePanButKeepsTheZoom();
    void wheelAwayFromTheUserZoomsIn();
    void realDragPansThePolygon();
    void otherButtonsLeaveThePanGoing_data();
    void otherButtonsLeaveThePanGoing();

  private:
    // Processes pending events so queued repaints run, then returns how many paints happened since
    // the last call and resets the count.
    int paintsAfterEvents();

    // Made anew in init and deleted in cleanup, so each test starts with a fresh window.
    WindowFixture* w_ = nullptr;
    DesktopCanvas* canvas_ = nullptr;
    // Raised by the paint hook that init installs; read only through paintsAfterEvents.
    int paints_ = 0;
};

void CanvasMouseTest::init() {
    w_ = new WindowFixture;
    canvas_ = (*w_)->Canvas1();
    // Replaces the canvas's drawing with a counter, so the tests see the number of repaints
    // without drawing anything.
    canvas_->Paint = [this](Graphics&, const std::vector<QRect>&) { ++paints_; };
    w_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w_->window()));
    (*w_)->LagePlan = false;
    (*w_)->OffsetX = 0;
    (*w_)->OffsetY = 0;
    // Drops the paints caused by showing the window, so each test counts from zero.
    paintsAfterEvents();
}

void CanvasMouseTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

int CanvasMouseTest::paintsAfterEvents() {
    QApplication::processEvents();
    const int paints = paints_;
    paints_ = 0;
    return paints;
}

void CanvasMouseTest::zoomSteps() {
    double zoom = 0.5;
    // ZoomAfterWheel moves by 0.05 per call, whatever the size of the delta: a positive delta
    // zooms out, a negative one zooms in, and 0 leaves the zoom as it is. The result stays within
    // 0.4 and 3.0.
    zoom = ZoomAfterWheel(zoom, 1);
    QCOMPARE(zoom, 0.45);
    zoom = ZoomAfterWheel(zoom, 5);  // one step, whatever the size
    QCOMPARE(zoom, 0.4);
    QCOMPARE(ZoomAfterWheel(zoom, 1), 0.4);
    QCOMPARE(ZoomAfterWheel(0.5, 0), 0.5);

    zoom = 0.5;
    QList<double> steps;
    for (int i = 0; i < 51; ++i) {
        zoom = ZoomAfterWheel(zoom, -1);
        steps.append(zoom);
    }
    // The steps add up in double precision; only the bounds are exact.
    QCOMPARE(steps[0], 0.55);
    QCOMPARE(steps[1], 0.6000000000000001);
    QCOMPARE(steps[2], 0.6500000000000001);
    QCOMPARE(steps[49], 2.999999999999998);
    // Fifty additions of 0.05 from 0.5 reach 2.999999999999998 instead of 3.0. The fifty-first
    // addition would pass 3.0, so the clamp lands exactly on 3.0.
    QCOMPARE(steps[50], 3.0);
    QCOMPARE(ZoomAfterWheel(3.0, -1), 3.0);
}

void CanvasMouseTest::pressAndDragsPanAndRepaint() {
    Vektrano& w = w_->window();
    // A press only records the point and returns true to claim the drag; it does not repaint.
    QVERIFY(w.Canvas1_MouseDown(*canvas_, 100, 50));
    QCOMPARE(w.LastMouseX, 100.0);
    QCOMPARE(w.LastMouseY, 50.0);
    QCOMPARE(paintsAfterEvents(), 0);

    // Each drag adds the move since the last point to the offset and repaints once: (110-100,
    // 50-50) = (10, 0), then (130-110, 70-50) adds up to (30, 20).
    w.Canvas1_MouseDrag(*canvas_, 110, 50);
    QCOMPARE(w.OffsetX, 10.0);
    QCOMPARE(w.OffsetY, 0.0);
    QCOMPARE(paintsAfterEvents(), 1);
    w.Canvas1_MouseDrag(*canvas_, 130, 70);
    QCOMPARE(w.OffsetX, 30.0);
    QCOMPARE(w.OffsetY, 20.0);
    QCOMPARE(w.LastMouseX, 130.0);
    QCOMPARE(w.LastMouseY, 70.0);
    QCOMPARE(paintsAfterEvents(), 1);
}

void CanvasMouseTest::angleDiagramTakesNoMouse() {
    Vektrano& w = w_->window();
    // With LagePlan set, press, drag and wheel change neither the last point, the offset nor Zoom,
    // and none of them repaints.
    w.LagePlan = true;
    w.LastMouseX = 7;
    w.LastMouseY = 8;
    QVERIFY(!w.Canvas1_MouseDown(*canvas_, 100, 50));
    w.Canvas1_MouseDrag(*canvas_, 130, 70);
    QVERIFY(!w.Canvas1_MouseWheel(*canvas_, 5, 5, 0, -1));
    QCOMPARE(w.LastMouseX, 7.0);
    QCOMPARE(w.LastMouseY, 8.0);
    QCOMPARE(w.OffsetX, 0.0);
    QCOMPARE(w.OffsetY, 0.0);
    QCOMPARE(w.Zoom, 0.5);
    QCOMPARE(paintsAfterEvents(), 0);

    // A real press is not claimed, so no drag follows.
    sendMouse(canvas_, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseMove, QPoint(150, 90), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseButtonRelease, QPoint(150, 90), Qt::NoButton);
    QCOMPARE(w.OffsetX, 0.0);
    QCOMPARE(paintsAfterEvents(), 0);
}

void CanvasMouseTest::wheelRepaintsAndNeverClaimsTheEvent() {
    Vektrano& w = w_->window();
    // The wheel handler returns false even when it zooms.
    QVERIFY(!w.Canvas1_MouseWheel(*canvas_, 5, 5, 0, 1));
    QCOMPARE(w.Zoom, 0.45);
    QCOMPARE(paintsAfterEvents(), 1);
    // A sideways scroll makes no step, but still repaints.
    QVERIFY(!w.Canvas1_MouseWheel(*canvas_, 5, 5, 3, 0));
    QCOMPARE(w.Zoom, 0.45);
    QCOMPARE(paintsAfterEvents(), 1);
}

void CanvasMouseTest::clearingResetsThePanButKeepsTheZoom() {
    Vektrano& w = w_->window();
    w.Canvas1_MouseWheel(*canvas_, 5, 5, 0, -1);
    w.Canvas1_MouseDown(*canvas_, 10, 10);
    w.Canvas1_MouseDrag(*canvas_, 40, 30);
    // LöscheListbox zeroes the offset and the last point but keeps Zoom, here 0.55 after one step
    // in.
    w.LöscheListbox();
    QCOMPARE(w.OffsetX, 0.0);
    QCOMPARE(w.OffsetY, 0.0);
    QCOMPARE(w.LastMouseX, 0.0);
    QCOMPARE(w.LastMouseY, 0.0);
    QCOMPARE(w.Zoom, 0.55);
    // The next pan starts from there.
    w.Canvas1_MouseDown(*canvas_, 100, 100);
    w.Canvas1_MouseDrag(*canvas_, 105, 98);
    // From the zeroed offset, 100 → 105 and 100 → 98 give (5, -2).
    QCOMPARE(w.OffsetX, 5.0);
    QCOMPARE(w.OffsetY, -2.0);
}

void CanvasMouseTest::wheelAwayFromTheUserZoomsIn() {
    Vektrano& w = w_->window();
    const QPoint over(200, 100);
    // A real event with a positive angleDelta raises Zoom, whereas a positive delta passed to
    // Canvas1_MouseWheel lowers it. The event path therefore hands the turn on with the opposite
    // sign.
    QVERIFY(!sendWheel(canvas_, over, 120));  // away from the user: larger
    QCOMPARE(w.Zoom, 0.55);
    QCOMPARE(paintsAfterEvents(), 1);
    QVERIFY(!sendWheel(canvas_, over, -120));  // toward the user: smaller
    QVERIFY(!sendWheel(canvas_, over, -120));
    QCOMPARE(w.Zoom, 0.45);
    // A fine-grained wheel steps once its turns add up to one notch.
    sendWheel(canvas_, over, 60);
    QCOMPARE(w.Zoom, 0.45);
    // Two half notches of 60 add up to 120 and make one step: 0.45 → 0.5.
    sendWheel(canvas_, over, 60);
    QCOMPARE(w.Zoom, 0.5);
}

void CanvasMouseTest::realDragPansThePolygon() {
    Vektrano& w = w_->window();
    sendMouse(canvas_, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    // The same two moves as pressAndDragsPanAndRepaint, now through the widget's own event
    // handling, give the same (30, 20).
    sendMouse(canvas_, QEvent::MouseMove, QPoint(110, 50), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseMove, QPoint(130, 70), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseButtonRelease, QPoint(130, 70), Qt::NoButton);
    QCOMPARE(w.OffsetX, 30.0);
    QCOMPARE(w.OffsetY, 20.0);
    QVERIFY(paintsAfterEvents() >= 1);
    // Moves without a press pan nothing.
    sendMouse(canvas_, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
    // Once the button is released, moving pans nothing.
    QCOMPARE(w.OffsetX, 30.0);
}

void CanvasMouseTest::otherButtonsLeaveThePanGoing_data() {
    QTest::addColumn<Qt::MouseButton>("other");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// A pan with the left button goes on through a click of another button, and through
// moves with both held; it ends with the left button's release only.
void CanvasMouseTest::otherButtonsLeaveThePanGoing() {
    QFETCH(Qt::MouseButton, other);
    Vektrano& w = w_->window();
    QWindow* handle = w.windowHandle();
    // Events go to the top-level QWindow, so positions are in window coordinates. `at` is canvas
    // point (100, 50) mapped into them.
    const QPoint at = canvas_->mapTo(&w, QPoint(100, 50));

    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QTest::mouseMove(handle, at + QPoint(10, 0));
    QTest::mousePress(handle, other, {}, at + QPoint(10, 0));
    QTest::mouseRelease(handle, other, {}, at + QPoint(10, 0));
    QTest::mouseMove(handle, at + QPoint(20, 5));
    QTest::mousePress(handle, other, {}, at + QPoint(20, 5));
    QTest::mouseMove(handle, at + QPoint(25, 10));
    QTest::mouseRelease(handle, other, {}, at + QPoint(25, 10));
    QTest::mouseMove(handle, at + QPoint(30, 20));
    // The moves add up to (30, 20) from the press, so every move during the other button's click
    // or hold still panned.
    QCOMPARE(w.OffsetX, 30.0);
    QCOMPARE(w.OffsetY, 20.0);

    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(30, 20));
    QTest::mouseMove(handle, at + QPoint(60, 60));
    // A further move of (30, 40) after the left release changes nothing.
    QCOMPARE(w.OffsetX, 30.0);
    QCOMPARE(w.OffsetY, 20.0);
}

VEKTRANO_TEST_MAIN(CanvasMouseTest)
#include "test_canvas_mouse.moc"
