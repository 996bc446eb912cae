// Tests that an exception from a handler or a timer is logged and the program goes on, and
// of the painter backend's alpha and line placement.
#include <QPainter>
#include <QTest>

#include "platform/base/Errors.h"
#include "platform/base/EventGuard.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/Timer.h"
#include "platform/drawing/PainterGraphics.h"
#include "support/TestServices.h"

// Exceptions that escape a handler are logged at the event boundary and the program
// goes on; the drawing layer draws what it is asked to.
class EventBoundaryTest : public QObject {
    Q_OBJECT

  private slots:
    void handlerExceptionIsLoggedAndSwallowed();
    void guardedReturnsFallback();
    void timerKeepsTickingAfterAnException();
    void painterGraphicsDrawsWithToolkitAlpha();
    void oddLinesFillWholePixelRows();
};

// TestServices is made first so that its debugLog is in place to collect what is logged while the
// canvas paints.
void EventBoundaryTest::handlerExceptionIsLoggedAndSwallowed() {
    TestServices services;
    DesktopCanvas canvas;
    canvas.resize(50, 50);
    canvas.Paint = [](Graphics&, const std::vector<QRect>&) {
        throw OutOfBoundsException(QStringLiteral("row 7"));
    };
    canvas.show();
    // The window must be exposed before repaint, or Paint never runs, nothing throws and the log
    // stays empty.
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.repaint();
    QVERIFY(!services.debugLog.isEmpty());
    // The last log line holds both the exception's message and the name of the place that caught
    // it.
    QVERIFY(services.debugLog.last().contains(QStringLiteral("row 7")));
    QVERIFY(services.debugLog.last().contains(QStringLiteral("Canvas paint")));
    // Still alive and still painting.
    canvas.Paint = [](Graphics& g, const std::vector<QRect>&) { g.FillRectangle(0, 0, 1, 1); };
    // No exception may escape this second paint: the canvas keeps taking Paint calls after one has
    // thrown.
    canvas.repaint();
}

void EventBoundaryTest::guardedReturnsFallback() {
    TestServices services;
    // Guarded gets a name, a callable and a fallback; because the callable throws, the result is
    // the fallback true, with one log line that holds the message.
    const bool result = Guarded(
        "test", []() -> bool { throw std::runtime_error("boom"); }, true);
    QVERIFY(result);
    QCOMPARE(services.debugLog.size(), 1);
    QVERIFY(services.debugLog[0].contains(QStringLiteral("boom")));
}

void EventBoundaryTest::timerKeepsTickingAfterAnException() {
    TestServices services;
    Timer timer;
    int ticks = 0;
    timer.SetPeriod(1);
    timer.Action = [&] {
        ++ticks;
        throw IOException(QStringLiteral("tick"));
    };
    timer.SetRunMode(Timer::Multiple);
    // QTRY_VERIFY runs the event loop until it times out, so three ticks show that the timer fired
    // again after each throw.
    QTRY_VERIFY(ticks >= 3);
    // The timer is stopped while ticks, which Action captures by reference, still exists.
    timer.SetMode(Timer::Off);
    QVERIFY(services.debugLog.size() >= 3);
}

void EventBoundaryTest::painterGraphicsDrawsWithToolkitAlpha() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterGraphics g(painter, 10, 10, QFont());
        g.DrawingColor = Color::RGB(0, 0, 255, 0);  // opaque
        g.FillRectangle(0, 0, 5, 10);
        g.DrawingColor = Color::RGB(255, 0, 0, 255);  // fully transparent
        g.FillRectangle(5, 0, 5, 10);
    }
    // The left half at x 2 takes the opaque blue; the right half at x 7 stays white under the
    // fully transparent red.
    QCOMPARE(image.pixelColor(2, 5), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(7, 5), QColor(255, 255, 255));
}

void EventBoundaryTest::oddLinesFillWholePixelRows() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterGraphics g(painter, 10, 10, QFont());
        g.DrawingColor = Color::Black();
        g.DrawLine(0, 0, 10, 0);
        g.DrawLine(0, 9, 10, 9);
    }
    // Each line must cover its whole pixel row, x 0 to 9, and leave row 1 white.
    for (int x = 0; x < 10; ++x) {
        QCOMPARE(image.pixelColor(x, 0), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(x, 9), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(x, 1), QColor(255, 255, 255));
    }
}

QTEST_MAIN(EventBoundaryTest)
#include "test_event_boundary.moc"
