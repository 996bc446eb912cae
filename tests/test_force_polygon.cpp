// The force polygon as the window draws it: the recorded calls of the worked examples
// (axes, start dots, arrows, projection pieces, distance labels, foot dots, resultant),
// tables that once hung or stalled a paint, and the real painter's picture.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <limits>

#include "app/Formatting.h"
#include "diagrams/DistanceLabels.h"
#include "diagrams/ForcePolygonLayout.h"
#include "diagrams/PlacedLabels.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/CallMatching.h"
#include "support/ForceRows.h"
#include "support/RecordedCall.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

constexpr Color kAxisGrey = Color::RGB(128, 128, 128);
constexpr Color kProjection = Color::RGB(128, 128, 128, 128);
constexpr Color kRed = Color::RGB(255, 0, 0);
constexpr Color kBlack = Color::RGB(0, 0, 0);
constexpr Color kBlue = Color::RGB(0, 0, 255);
constexpr Color kRow = Color::RGB(255, 200, 180);
constexpr Color kRowLabel = Color::RGB(178, 140, 125);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QString kDash = QStringLiteral("pen=1 dash=6,3");

QList<RecordedCall> inColour(const QList<RecordedCall>& calls, Color colour) {
    QList<RecordedCall> found;
    for (const RecordedCall& c : calls) {
        if (c.color == RecordingGraphics::colorText(colour)) {
            found.append(c);
        }
    }
    return found;
}

// The lines among the calls drawn in that pen.
QList<RecordedCall> lines(const QList<RecordedCall>& calls, const QString& pen) {
    QList<RecordedCall> found;
    for (const RecordedCall& c : named(calls, "DrawLine")) {
        if (c.state == pen) {
            found.append(c);
        }
    }
    return found;
}

// The arrow shafts among the calls.
QList<RecordedCall> shafts(const QList<RecordedCall>& calls) {
    return lines(calls, QStringLiteral("pen=1.5"));
}

bool near(QPointF p, double x, double y, double tolerance = 1e-6) {
    return std::abs(p.x() - x) <= tolerance && std::abs(p.y() - y) <= tolerance;
}

// The projection pieces among the calls.
QList<RecordedCall> pieces(const QList<RecordedCall>& calls) {
    return lines(calls, kDash);
}

}  // namespace

class ForcePolygonTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyTableDrawsTheAxesOnly_data();
    void emptyTableDrawsTheAxesOnly();
    void oneForceAtZeroDegrees();
    void panCountsInTheLayoutThreeTimes();
    void negativeForceWithoutPositiveOne();
    void twoForcesCloseTheTriangle();
    void selectedRowWalksFirst();
    void thirdForcePushesItsLabelTwice();
    void forceAtNinetyDegreesAlone();
    void zeroForce();
    void noResultantUnlessAboveZero_data();
    void noResultantUnlessAboveZero();
    void checkedRowUsesTheReferenceAngle();
    void fontFollowsTheDiagramFontSize();

    void chainRunningOffTheCanvasDrawsWhatCanShow();
    void labelOffTheCanvasStillPushesLaterOnes();

    void tablesThatOnceHungPaintAtOnce_data();
    void tablesThatOnceHungPaintAtOnce();
    void hugeForceShowsItsVisibleProjection();
    void realPainterDrawsDashesArrowsAndLabels();

  private:
    QList<RecordedCall> paint(RecordingGraphics& g);
    QList<RecordedCall> paint();

    WindowFixture* w_ = nullptr;
    DesktopListBox* list_ = nullptr;
};

void ForcePolygonTest::init() {
    w_ = new WindowFixture;
    list_ = (*w_)->ListBox1();
    (*w_)->OffsetX = 0;
    (*w_)->OffsetY = 0;
    (*w_)->LagePlan = false;
}

void ForcePolygonTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

QList<RecordedCall> ForcePolygonTest::paint(RecordingGraphics& g) {
    g.recordState = true;
    (*w_)->ZeichneKraeftePlan(g);
    return RecordedCall::parseAll(g.calls());
}

QList<RecordedCall> ForcePolygonTest::paint() {
    RecordingGraphics g(1010, 434);
    return paint(g);
}

void ForcePolygonTest::emptyTableDrawsTheAxesOnly_data() {
    QTest::addColumn<double>("offsetX");
    QTest::addColumn<double>("offsetY");
    QTest::addColumn<double>("xA");
    QTest::addColumn<double>("yA");
    QTest::newRow("no pan: the centre") << 0.0 << 0.0 << 505.0 << 217.0;
    QTest::newRow("pan (10, 20): twice the offset") << 10.0 << 20.0 << 525.0 << 257.0;
}

void ForcePolygonTest::emptyTableDrawsTheAxesOnly() {
    QFETCH(double, offsetX);
    QFETCH(double, offsetY);
    QFETCH(double, xA);
    QFETCH(double, yA);
    (*w_)->BerechneWerte();
    (*w_)->OffsetX = offsetX;
    (*w_)->OffsetY = offsetY;
    RecordingGraphics g(1010, 434);
    const QList<RecordedCall> calls = paint(g);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(mismatch(calls[0], "DrawLine", {0, yA, 1010, yA}, kAxisGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[1], "DrawLine", {xA, 0, xA, 434}, kAxisGrey, "pen=1"), QString());
    QCOMPARE(g.DrawingColor, kAxisGrey);
    QCOMPARE(g.FontSize, 16.0);
    QCOMPARE(g.LineCap, LineCapType::Square);
}

void ForcePolygonTest::oneForceAtZeroDegrees() {
    AddForceRow(*list_, "20", "0", kRow);
    (*w_)->BerechneWerte();
    RecordingGraphics g(1010, 434);
    const QList<RecordedCall> calls = paint(g);
    const TextMeasure m(16);
    QCOMPARE(calls.size(), 39);
    QCOMPARE(mismatch(calls[0], "DrawLine", {0, 217, 1010, 217}, kAxisGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[1], "DrawLine", {396.5, 0, 396.5, 434}, kAxisGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[2], "FillOval", {394, 214.5, 5, 5}, kRed), QString());
    QCOMPARE(mismatch(calls[3], "DrawLine", {396.5, 217, 612, 217}, kRed, "pen=1.5"), QString());
    QCOMPARE(calls[4].name, QStringLiteral("FillPath"));
    QCOMPARE(calls[4].color, RecordingGraphics::colorText(kRed));
    QCOMPARE(g.paths().first().first(), QPointF(613.5, 217));
    // The end point lies on the horizontal axis: one vertical piece.
    QCOMPARE(mismatch(calls[5], "DrawLine", {613.5, 217, 613.5, 222}, kProjection, kDash),
             QString());
    for (int k = 0; k < 28; ++k) {
        const double x = 396.5 + 8 * k;
        QCOMPARE(mismatch(calls[6 + k], "DrawLine", {x, 217, x + 5, 217}, kProjection, kDash),
                 QString());
    }
    // One x label of 6 cm; no y label, the sine of 0 being exactly 0.
    const QString text = QStringLiteral("6.0 cm");
    QCOMPARE(mismatch(calls[34], "DrawText", {613.5 - m.w(text) / 2, 207, 0}, kRowLabel, "size=16",
                      text),
             QString());
    QCOMPARE(mismatch(calls[35], "FillOval", {611, 214.5, 5, 5}, kRowLabel), QString());
    QCOMPARE(mismatch(calls[36], "FillOval", {394, 214.5, 5, 5}, kRowLabel), QString());
    // The resultant, blue, over the red arrow.
    QCOMPARE(mismatch(calls[37], "DrawLine", {396.5, 217, 612, 217}, kBlue, "pen=1.5"), QString());
    QCOMPARE(calls[38].name, QStringLiteral("FillPath"));
    QCOMPARE(calls[38].color, RecordingGraphics::colorText(kBlue));
    QCOMPARE(g.paths().last().first(), QPointF(613.5, 217));
    // What the results box receives.
    QVERIFY(g.LineDash.empty());
    QCOMPARE(g.PenSize, 1.0);
    QCOMPARE(g.DrawingColor, kBlue);
}

void ForcePolygonTest::panCountsInTheLayoutThreeTimes() {
    AddForceRow(*list_, "20", "0", kRow);
    (*w_)->BerechneWerte();
    (*w_)->OffsetX = 10;
    const QList<RecordedCall> calls = paint();
    // The figure moves by 15, not by 10 or 20.
    QCOMPARE(mismatch(calls[1], "DrawLine", {411.5, 0, 411.5, 434}, kAxisGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[2], "FillOval", {409, 214.5, 5, 5}, kRed), QString());
    QCOMPARE(mismatch(calls[3], "DrawLine", {411.5, 217, 627, 217}, kRed, "pen=1.5"), QString());
}

void ForcePolygonTest::negativeForceWithoutPositiveOne() {
    AddForceRow(*list_, "-2", "0", kRow);
    (*w_)->BerechneWerte();
    const QList<RecordedCall> calls = paint();
    const TextMeasure m(16);
    QCOMPARE(mismatch(calls[1], "DrawLine", {722, 0, 722, 434}, kAxisGrey, "pen=1"), QString());
    // 434 px to the left: the largest force is 1.
    QCOMPARE(mismatch(calls[3], "DrawLine", {722, 217, 289.5, 217}, kRed, "pen=1.5"), QString());
    const QList<RecordedCall> dashes = pieces(calls);
    QCOMPARE(dashes.size(), 1 + 55);
    QCOMPARE(mismatch(dashes[1], "DrawLine", {288, 217, 293, 217}, kProjection, kDash), QString());
    QCOMPARE(mismatch(dashes.last(), "DrawLine", {720, 217, 725, 217}, kProjection, kDash),
             QString());
    const RecordedCall label = named(calls, "DrawText").first();
    QCOMPARE(mismatch(label, "DrawText", {288 - m.w("12.0 cm") / 2, 207, 0}, kRowLabel, "size=16",
                      "12.0 cm"),
             QString());
    // The resultant points left, like the force.
    const QList<RecordedCall> blue = inColour(calls, kBlue);
    QCOMPARE(
        mismatch(blue[0], "DrawLine", {722, 217, 289.5, 217}, kBlue, "pen=1.5", QString(), 1e-3),
        QString());
}

void ForcePolygonTest::twoForcesCloseTheTriangle() {
    AddForceRow(*list_, "20", "0", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    RecordingGraphics g(1010, 434);
    const QList<RecordedCall> calls = paint(g);
    const TextMeasure m(16);
    const double h = m.h();
    const double w = m.w("6.0 cm");

    const QList<RecordedCall> dots = named(calls, "FillOval");
    QCOMPARE(mismatch(dots[0], "FillOval", {394, 323, 5, 5}, kRed), QString());
    QCOMPARE(mismatch(dots[3], "FillOval", {611, 323, 5, 5}, kBlack), QString());
    const QList<RecordedCall> arrows = shafts(calls);
    QCOMPARE(arrows.size(), 3);
    QCOMPARE(mismatch(arrows[0], "DrawLine", {396.5, 325.5, 612, 325.5}, kRed, "pen=1.5"),
             QString());
    QCOMPARE(mismatch(arrows[1], "DrawLine", {613.5, 325.5, 613.5, 110}, kBlack, "pen=1.5"),
             QString());
    QVERIFY(near(g.paths()[1].first(), 613.5000002, 108.5, 1e-7));

    // Row 1's projections: along its own arrow from 108.5 to 324.5, and at y = 108.5 from
    // the vertical axis to the end point: 28 pieces each.
    const QList<RecordedCall> dashes = pieces(calls);
    QCOMPARE(dashes.size(), 1 + 28 + 28 + 28);
    QCOMPARE(mismatch(dashes[29], "DrawLine", {613.5, 108.5, 613.5, 113.5}, kProjection, kDash),
             QString());
    QCOMPARE(mismatch(dashes[56], "DrawLine", {613.5, 324.5, 613.5, 329.5}, kProjection, kDash),
             QString());
    QCOMPARE(mismatch(dashes[57], "DrawLine", {396.5, 108.5, 401.5, 108.5}, kProjection, kDash),
             QString());
    QCOMPARE(mismatch(dashes[84], "DrawLine", {612.5, 108.5, 617.5, 108.5}, kProjection, kDash),
             QString());

    // Row 1's x label covers row 0's and goes up once; its y label stays.
    const QList<RecordedCall> labels = named(calls, "DrawText");
    QCOMPARE(labels.size(), 3);
    QCOMPARE(
        mismatch(labels[0], "DrawText", {613.5 - w / 2, 315.5, 0}, kRowLabel, "size=16", "6.0 cm"),
        QString());
    QCOMPARE(mismatch(labels[1], "DrawText", {613.5 - w / 2, 315.5 - h - 5, 0}, kRowLabel,
                      "size=16", "6.0 cm"),
             QString());
    QCOMPARE(
        mismatch(labels[2], "DrawText", {396.5 - w / 2, 123.5, 0}, kRowLabel, "size=16", "6.0 cm"),
        QString());

    // The resultant, 28.284 kN at 45°, closes the triangle.
    QCOMPARE(arrows[2].color, RecordingGraphics::colorText(kBlue));
    const QPointF tip = g.paths().last().first();
    QVERIFY(std::abs(tip.x() - 613.5) < 1e-3 && std::abs(tip.y() - 108.5) < 1e-3);
    QVERIFY(std::abs(std::hypot(tip.x() - 396.5, tip.y() - 325.5) - 306.884) < 1e-3);
}

void ForcePolygonTest::selectedRowWalksFirst() {
    AddForceRow(*list_, "20", "0", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    RecordingGraphics before(1010, 434);
    paint(before);
    list_->SetSelectedRowIndex(1);
    RecordingGraphics g(1010, 434);
    const QList<RecordedCall> calls = paint(g);
    const TextMeasure m(16);
    const double h = m.h();

    // Row 1 first, in red, up from the axis point; row 0 after it, black, to the right.
    const QList<RecordedCall> arrows = shafts(calls);
    QCOMPARE(mismatch(arrows[0], "DrawLine", {396.5, 325.5, 396.5, 110}, kRed, "pen=1.5"),
             QString());
    QCOMPARE(mismatch(arrows[1], "DrawLine", {396.5, 108.5, 612, 108.5}, kBlack, "pen=1.5"),
             QString());
    // Its x distance is about 4 x 10^-7 px, and still labelled; row 0's y label lands on
    // row 1's and goes down.
    const QList<RecordedCall> labels = named(calls, "DrawText");
    QCOMPARE(labels.size(), 4);
    QCOMPARE(mismatch(labels[0], "DrawText", {396.5 - m.w("0.0 cm") / 2, 315.5, 0}, kRowLabel,
                      "size=16", "0.0 cm"),
             QString());
    QCOMPARE(mismatch(labels[1], "DrawText", {396.5 - m.w("6.0 cm") / 2, 123.5, 0}, kRowLabel,
                      "size=16", "6.0 cm"),
             QString());
    QCOMPARE(mismatch(labels[2], "DrawText", {613.5 - m.w("6.0 cm") / 2, 315.5, 0}, kRowLabel,
                      "size=16", "6.0 cm"),
             QString());
    QCOMPARE(mismatch(labels[3], "DrawText", {396.5 - m.w("6.0 cm") / 2, 123.5 + h + 5, 0},
                      kRowLabel, "size=16", "6.0 cm"),
             QString());
    // The same resultant.
    QCOMPARE(g.paths().last(), before.paths().last());
}

void ForcePolygonTest::thirdForcePushesItsLabelTwice() {
    AddForceRow(*list_, "20", "0", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    const QList<RecordedCall> calls = paint();
    const double yA = calls[0].args[1];
    QVERIFY(std::abs(yA - 434) < 1e-6);
    const TextMeasure m(16);
    const QList<RecordedCall> labels = named(calls, "DrawText");
    QCOMPARE(labels.size(), 5);  // x labels of rows 0, 1, 2; y labels of rows 1, 2
    QVERIFY(std::abs(labels[0].args[1] - (yA - 10)) < 1e-6);
    QVERIFY(std::abs(labels[1].args[1] - (yA - 10 - (m.h() + 5))) < 1e-6);
    QCOMPARE(labels[3].text, QStringLiteral("6.0 cm"));
    QVERIFY(std::abs(labels[3].args[1] - (yA - 10 - 2 * (m.h() + 5))) < 1e-6);
    QCOMPARE(labels[4].text, QStringLiteral("12.0 cm"));
}

void ForcePolygonTest::forceAtNinetyDegreesAlone() {
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    const QList<RecordedCall> calls = paint();
    const TextMeasure m(16);
    // cos 90° is about 1.8 x 10^-9 with this pi: the end point lies a hair right of the
    // vertical axis, its horizontal projection is one piece, and the x label reads 0.0 cm.
    QCOMPARE(mismatch(calls[1], "DrawLine", {505, 0, 505, 434}, kAxisGrey, "pen=1"), QString());
    const QList<RecordedCall> dashes = pieces(calls);
    QCOMPARE(dashes.size(), 28 + 1);
    QCOMPARE(mismatch(dashes.last(), "DrawLine", {505, 108.5, 510, 108.5}, kProjection, kDash),
             QString());
    const QList<RecordedCall> labels = named(calls, "DrawText");
    QCOMPARE(labels.size(), 2);
    QCOMPARE(mismatch(labels[0], "DrawText", {505 - m.w("0.0 cm") / 2, 315.5, 0}, kRowLabel,
                      "size=16", "0.0 cm"),
             QString());
    QCOMPARE(mismatch(labels[1], "DrawText", {505 - m.w("6.0 cm") / 2, 123.5, 0}, kRowLabel,
                      "size=16", "6.0 cm"),
             QString());
}

void ForcePolygonTest::zeroForce() {
    AddForceRow(*list_, "0", "30", kRow);
    (*w_)->BerechneWerte();
    RecordingGraphics g(1010, 434);
    const QList<RecordedCall> calls = paint(g);
    // Dot, an arrow of length 0 pointing right, a piece of each projection, both foot
    // dots; no label and, with R = 0, no resultant.
    QCOMPARE(calls.size(), 9);
    QCOMPARE(mismatch(calls[2], "FillOval", {502.5, 214.5, 5, 5}, kRed), QString());
    QCOMPARE(mismatch(calls[3], "DrawLine", {505, 217, 503.5, 217}, kRed, "pen=1.5"), QString());
    QCOMPARE(calls[4].name, QStringLiteral("FillPath"));
    QCOMPARE(mismatch(calls[5], "DrawLine", {505, 217, 505, 222}, kProjection, kDash), QString());
    QCOMPARE(mismatch(calls[6], "DrawLine", {505, 217, 510, 217}, kProjection, kDash), QString());
    QCOMPARE(mismatch(calls[7], "FillOval", {502.5, 214.5, 5, 5}, kRowLabel), QString());
    QCOMPARE(mismatch(calls[8], "FillOval", {502.5, 214.5, 5, 5}, kRowLabel), QString());
    QCOMPARE(g.DrawingColor, kRowLabel);
}

void ForcePolygonTest::noResultantUnlessAboveZero_data() {
    QTest::addColumn<double>("resultant");
    QTest::newRow("0") << 0.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("not a number") << kNaN;
}

void ForcePolygonTest::noResultantUnlessAboveZero() {
    QFETCH(double, resultant);
    AddForceRow(*list_, "20", "0", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    (*w_)->ResultierendeKraft = resultant;
    const QList<RecordedCall> calls = paint();
    QVERIFY(inColour(calls, kBlue).isEmpty());
    QCOMPARE(named(calls, "FillPath").size(), 2);
}

void ForcePolygonTest::checkedRowUsesTheReferenceAngle() {
    AddForceRow(*list_, "20", "0", kRow, true);  // reference angle 180°
    (*w_)->BerechneWerte();
    QCOMPARE(Val(list_->CellTextAt(0, 4)), 180.0);
    const QList<RecordedCall> calls = paint();
    // The chain runs left from the axis point.
    QCOMPARE(
        mismatch(calls[3], "DrawLine", {613.5, 217, 398, 217}, kRed, "pen=1.5", QString(), 1e-3),
        QString());
}

void ForcePolygonTest::fontFollowsTheDiagramFontSize() {
    AddForceRow(*list_, "20", "0", kRow);
    (*w_)->BerechneWerte();
    (*w_)->SchriftGroesse = 26;
    const QList<RecordedCall> calls = paint();
    QCOMPARE(named(calls, "DrawText").first().state, QStringLiteral("size=26"));
}

void ForcePolygonTest::chainRunningOffTheCanvasDrawsWhatCanShow() {
    // Three forces of 20 kN at 0° at zoom 3: a chain of 3 x 1302 px centred on a canvas
    // 1010 px wide, from x = -1448 to 2458. Only the middle arrow, the resultant and the
    // projections along the axis cross the canvas.
    for (int i = 0; i < 3; ++i) {
        AddForceRow(*list_, "20", "0", kRow);
    }
    (*w_)->BerechneWerte();
    (*w_)->Zoom = 3.0;
    RecordingGraphics g(1010, 434);
    g.PenSize = 2;  // as if a fresh context had another pen: the skipped arrows still reset it
    const QList<RecordedCall> calls = paint(g);
    QCOMPARE(mismatch(calls[1], "DrawLine", {-1448, 0, -1448, 434}, kAxisGrey, "pen=2"), QString());
    const QList<RecordedCall> arrows = shafts(calls);
    QCOMPARE(arrows.size(), 2);
    QCOMPARE(mismatch(arrows[0], "DrawLine", {-146, 217, 1154.5, 217}, kBlack, "pen=1.5"),
             QString());
    QCOMPARE(arrows[1].color, RecordingGraphics::colorText(kBlue));
    QCOMPARE(named(calls, "FillPath").size(), 2);
    QVERIFY(named(calls, "FillOval").isEmpty());
    QVERIFY(named(calls, "DrawText").isEmpty());
    // The second and third forces' projections along the axis, from its left edge on.
    const QList<RecordedCall> dashes = pieces(calls);
    QVERIFY(!dashes.isEmpty());
    for (const RecordedCall& c : dashes) {
        QVERIFY2(c.args[0] >= -7 && c.args[0] <= 1012 && c.args[1] == 217,
                 qPrintable(c.describe()));
    }
    QCOMPARE(mismatch(dashes.first(), "DrawLine", {-1448 + 181 * 8, 217, -1448 + 181 * 8 + 5, 217},
                      kProjection, kDash),
             QString());
    QCOMPARE(g.PenSize, 1.0);
    QCOMPARE(g.DrawingColor, kBlue);
}

void ForcePolygonTest::labelOffTheCanvasStillPushesLaterOnes() {
    // A label just off the left edge is not drawn, but a later label that covers it moves
    // up as if it had been. At this reference length every distance reads 0.0 cm.
    RecordingGraphics g(1010, 434);
    g.FontSize = 16;
    const TextMeasure m(16);
    const double w = m.w("0.0 cm");
    PolygonLayout layout;
    layout.reference = 1e9;
    layout.axisX = 400;
    layout.axisY = 200;
    ChainStep off;
    off.endX = -w / 2 - m.h() - 1;  // the label's box ends a line height and 1 px off the edge
    off.endY = 200;
    ChainStep on = off;
    on.endX = off.endX + w / 2;
    PlacedLabels placed;
    DrawDistanceLabels(g, off, layout, kRow, placed);
    QVERIFY(g.calls().isEmpty());
    QCOMPARE(placed.labels().size(), std::size_t(1));
    DrawDistanceLabels(g, on, layout, kRow, placed);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].text, QStringLiteral("0.0 cm"));
    QCOMPARE(calls[0].args[1], 200 - 10 - m.h() - 5);
}

void ForcePolygonTest::tablesThatOnceHungPaintAtOnce_data() {
    QTest::addColumn<QStringList>("forces");  // force and angle, in pairs
    QTest::addColumn<int>("maxPieces");
    QTest::newRow("largest force 1e-320: infinite scale")
        << QStringList{"1e-320", "0", "-5", "30", "0", "90"} << 0;
    QTest::newRow("-1e6 and no positive force: a line of 2 x 10^8 px")
        << QStringList{"-1e6", "0"} << 130;
    QTest::newRow("-1e6 at an angle: both projections leave the canvas")
        << QStringList{"-1e6", "37"} << 0;
    QTest::newRow("force 1e400 among others")
        << QStringList{"10", "0", "1e400", "45", "5", "90"} << 200;
    QTest::newRow("angle 1e999") << QStringList{"10", "0", "20", "1e999", "5", "90"} << 100;
    QTest::newRow("force 1e999 alone") << QStringList{"1e999", "30"} << 0;
    QTest::newRow("-1e20: the step of 8 gets lost far out") << QStringList{"-1e20", "0"} << 0;
}

void ForcePolygonTest::tablesThatOnceHungPaintAtOnce() {
    QFETCH(QStringList, forces);
    QFETCH(int, maxPieces);
    for (int i = 0; i + 1 < forces.size(); i += 2) {
        AddForceRow(*list_, forces[i], forces[i + 1], kRow);
    }
    (*w_)->BerechneWerte();
    DesktopCanvas* canvas = (*w_)->Canvas1();
    canvas->SetWidth(1010);
    canvas->SetHeight(434);

    // The whole paint ends, with every shape that has finite coordinates and the results
    // box after the diagram.
    RecordingGraphics g(1010, 434);
    g.recordState = true;
    (*w_)->Canvas1_Paint(*canvas, g, {});
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    for (const RecordedCall& c : calls) {
        for (double a : c.args) {
            QVERIFY2(std::isfinite(a), qPrintable(c.describe()));
        }
    }
    QVERIFY(pieces(calls).size() <= maxPieces);
    QCOMPARE(named(calls.mid(calls.size() - 10), "DrawText").size(), 10);
    QCOMPARE(calls[calls.size() - 2].text, QStringLiteral("Abstand r:"));

    // The real painter takes the same paint.
    QImage image(1010, 434, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PainterGraphics pg(painter, 1010, 434, QGuiApplication::font());
    (*w_)->Canvas1_Paint(*canvas, pg, {});
    painter.end();
    int grey = 0;  // the results box's text at the top left
    for (int y = 3; y < 20; ++y) {
        for (int x = 5; x < 100; ++x) {
            const QColor c = image.pixelColor(x, y);
            grey += c.red() < 180 && c.red() == c.green() && c.green() == c.blue();
        }
    }
    QVERIFY(grey > 20);
}

void ForcePolygonTest::hugeForceShowsItsVisibleProjection() {
    AddForceRow(*list_, "-1e6", "0", kRow);
    (*w_)->BerechneWerte();
    const QList<RecordedCall> dashes = pieces(paint());
    // The horizontal projection runs from the end point, about 10^8 px left of the canvas,
    // to the axis point as far right of it; its pieces on the canvas are where the plain
    // loop from its left end puts them.
    PolygonView view;
    view.width = 1010;
    view.height = 434;
    const std::vector<PolygonForce> forces{{-1e6, 0}};
    const PolygonLayout layout = LayOutForcePolygon(forces, view);
    double v = WalkForceChain(forces, view, layout).front().endX;
    QVERIFY(v < -1e8 && layout.axisX > 1e8);
    QList<double> expected;
    for (; v <= 1012; v = v + 8) {
        if (v + 5 >= -2) {  // from the first piece that reaches the canvas's margin
            expected.append(v);
        }
    }
    QVERIFY(expected.size() >= 127);
    QCOMPARE(dashes.size(), expected.size());
    for (int i = 0; i < dashes.size(); ++i) {
        QVERIFY2(std::abs(dashes[i].args[0] - expected[i]) < 1e-6,
                 qPrintable(dashes[i].describe()));
        QCOMPARE(dashes[i].args[1], 217.0);
    }
}

void ForcePolygonTest::realPainterDrawsDashesArrowsAndLabels() {
    AddForceRow(*list_, "20", "0", kRow);
    AddForceRow(*list_, "20", "90", kRow);
    (*w_)->BerechneWerte();
    QImage image(1010, 434, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterGraphics g(painter, 1010, 434, QGuiApplication::font());
    (*w_)->ZeichneKraeftePlan(g);
    painter.end();

    const auto darkness = [&image](int x, int y0, int y1) {
        int sum = 0;
        for (int y = y0; y <= y1; ++y) {
            sum += 255 - image.pixelColor(x, y).green();
        }
        return sum;
    };
    // Row 1's horizontal projection at y = 108.5: a piece over x 396.5 to 401.5, a gap
    // over 403 to 404.
    QVERIFY(darkness(399, 106, 110) > 40);
    QCOMPARE(darkness(403, 106, 110), 0);
    // The red first force along y = 325.5, away from the blue resultant.
    const QColor red = image.pixelColor(500, 325);
    QVERIFY2(red.red() > 200 && red.green() < 80 && red.blue() < 80, qPrintable(red.name()));
    // The label colour at the foot dot of row 0 on the horizontal axis.
    const QColor foot = image.pixelColor(613, 325);
    QVERIFY2(std::abs(foot.red() - 178) < 30 && std::abs(foot.blue() - 125) < 30,
             qPrintable(foot.name()));
}

VEKTRANO_TEST_MAIN(ForcePolygonTest)
#include "test_force_polygon.moc"
