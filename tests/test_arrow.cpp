// Arrows: the shaft that stops short of the tip, the filled head, the state left behind.

#include <QTest>
#include <cmath>
#include <limits>

#include "diagrams/Arrow.h"
#include "support/RecordedCall.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// Checks the free arrow function on its own, and the window's DrawArrow for the drawing state it
// leaves behind.
class ArrowTest : public QObject {
    Q_OBJECT

  private slots:
    void headAndShaft_data();
    void headAndShaft();
    void callsAndStateLeftBehind();
    void nonFiniteEndsDrawNothing();
};

void ArrowTest::headAndShaft_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("shaftEnd");
    QTest::addColumn<QPointF>("corner1");
    QTest::addColumn<QPointF>("corner2");
    // Each head corner lies 15 from the tip. To the right, it is 12.586 back and 8.160 across,
    // since 12.586² + 8.160² ≈ 225. The shaft ends 1.5 short of the tip.
    QTest::newRow("to the right") << QPointF(0, 0) << QPointF(100, 0) << QPointF(98.5, 0)
                                  << QPointF(87.414, -8.160) << QPointF(87.414, 8.160);
    QTest::newRow("up the screen") << QPointF(0, 100) << QPointF(0, 0) << QPointF(0, 1.5)
                                   << QPointF(-8.160, 12.586) << QPointF(8.160, 12.586);
    QTest::newRow("diagonal") << QPointF(0, 0) << QPointF(100, 100) << QPointF(98.939, 98.939)
                              << QPointF(96.871, 85.330) << QPointF(85.330, 96.871);
    // A zero-length arrow gets the same head as one pointing right, moved to (50, 50).
    QTest::newRow("zero length points right")
        << QPointF(50, 50) << QPointF(50, 50) << QPointF(48.5, 50) << QPointF(37.414, 41.840)
        << QPointF(37.414, 58.160);
}

void ArrowTest::headAndShaft() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPointF, shaftEnd);
    QFETCH(QPointF, corner1);
    QFETCH(QPointF, corner2);
    RecordingGraphics g(200, 200);
    DrawArrowShape(g, from.x(), from.y(), to.x(), to.y(), -15, 20);

    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    // Exactly one shaft line and one filled head, with no extra calls.
    QCOMPARE(calls.size(), 2);
    QVERIFY2(calls[0].argsNear({from.x(), from.y(), shaftEnd.x(), shaftEnd.y()}),
             qPrintable(calls[0].describe()));
    QCOMPARE(g.paths().size(), 1);
    const QPolygonF head = g.paths().first();
    // The head is a closed four-point polygon that starts and ends at the tip.
    QCOMPARE(head.size(), 4);
    // The expected points are rounded to three decimals, hence the 1e-3 tolerance.
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
    };
    QVERIFY(near(head[0], to));
    // The head is symmetric about the shaft: the corners may come in either order.
    QVERIFY((near(head[1], corner1) && near(head[2], corner2)) ||
            (near(head[1], corner2) && near(head[2], corner1)));
    QVERIFY(near(head[3], to));
}

void ArrowTest::callsAndStateLeftBehind() {
    // DrawArrow is a member of the main window, so a window must exist.
    WindowFixture w;
    RecordingGraphics g(200, 200);
    g.recordState = true;
    // These settings are changed on purpose, to show which ones the call resets.
    g.PenSize = 2;
    g.AntiAliased = false;
    g.LineCap = LineCapType::Butt;
    g.DrawingColor = Color::RGB(0, 0, 255);
    w->DrawArrow(g, 0, 0, 100, 0, -15, 20);
    // The shaft uses pen 1.5 whatever the pen was before. FillPath records the head's bounding box
    // as x, y, width, height.
    QCOMPARE(g.calls(), QStringList({"DrawLine(0,0,98.5,0) rgba(0,0,255,0) pen=1.5",
                                     "FillPath(87.41392706,-8.160316663,12.58607294,16.32063333) "
                                     "rgba(0,0,255,0)"}));
    // Afterwards the pen is 1 rather than the 2 it was, anti-aliasing is on in mode 2 and the cap
    // is Square. The colour is kept.
    QCOMPARE(g.PenSize, 1.0);
    QCOMPARE(g.DrawingColor, Color::RGB(0, 0, 255));
    QVERIFY(g.AntiAliased);
    QCOMPARE(g.AntiAliasMode, 2);
    QCOMPARE(g.LineCap, LineCapType::Square);
}

void ArrowTest::nonFiniteEndsDrawNothing() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    RecordingGraphics g(200, 200);
    // A NaN or infinite end produces no call at all, and the pen size stays 1.
    DrawArrowShape(g, 10, 10, nan, nan, -15, 20);
    DrawArrowShape(g, 10, 10, inf, 10, -15, 20);
    QVERIFY2(g.calls().isEmpty(), qPrintable(g.calls().join(u'\n')));
    QCOMPARE(g.PenSize, 1.0);
}

// Runs the arrow tests with the program's application object.
VEKTRANO_TEST_MAIN(ArrowTest)
#include "test_arrow.moc"
