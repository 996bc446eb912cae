// The angle diagram: frame, dashed diameters, force arrows with their label boxes, the
// faint rule, the resultant with its reference angle and the schematic lever arm.

#include <QTest>
#include <cmath>
#include <limits>

#include "app/Formatting.h"
#include "diagrams/AngleDiagram.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/CallMatching.h"
#include "support/ForceRows.h"
#include "support/RecordedCall.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

// Alpha 0 is what the opaque colours record. The faint drawings use 220, and the resultant's fill
// uses 200.
constexpr Color kGrey = Color::RGB(128, 128, 128);
constexpr Color kLightGrey = Color::RGB(170, 170, 170);
constexpr Color kBlack = Color::RGB(0, 0, 0);
constexpr Color kBlue = Color::RGB(0, 0, 255);
constexpr Color kTranslucentBlue = Color::RGB(0, 0, 255, 200);
constexpr Color kDarkBlue = Color::RGB(0, 0, 127);
constexpr Color kOrange = Color::RGB(255, 165, 0);
constexpr Color kDarkOrange = Color::RGB(127, 82, 0);
constexpr Color kRow = Color::RGB(255, 200, 180);
constexpr Color kRowDark = Color::RGB(127, 100, 90);
// The tests' own trigonometry uses this truncated pi. That is why most comparisons allow a
// tolerance.
constexpr double kPi = 3.14159265;

// Returns a copy with only the alpha replaced. It builds the expected colour text of faint
// drawings.
Color alpha(Color c, int a) {
    c.Alpha = static_cast<std::uint8_t>(a);
    return c;
}

// The calls after the centre dot, which closes the frame and the forces.
QList<RecordedCall> afterCentreDot(const RecordingGraphics& g, double cx, double cy) {
    // The frame ends with the 10 by 10 centre dot at (cx, cy), drawn after all force rows. Only
    // resultant and lever-arm calls follow it.
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    for (int i = 0; i < calls.size(); ++i) {
        if (calls[i].name == QLatin1String("FillOval") &&
            calls[i].argsNear({cx - 5, cy - 5, 10, 10})) {
            return calls.mid(i + 1);
        }
    }
    // Gives an empty list when no such dot was drawn.
    return {};
}

}  // namespace

// Each test gets a fresh main window from init() and loses it in cleanup(). Force rows, results
// and settings never leak between tests.
class AngleDiagramTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void emptyTableDrawsFrameAndCentreDotOnly();
    void forceArrowDiameterAndLabelBox();
    void labelTextsTrimDecimalsAndNumberRowsByPosition();
    void forceAtZeroDegreesSitsRightOfTheTip();
    void labelDistanceFollowsTheLargerComponent_data();
    void labelDistanceFollowsTheLargerComponent();
    void checkedRowUsesTheReferenceAngle();
    void otherForcesFaintWhileARowIsSelected();
    void resultantWithLeverArm_data();
    void resultantWithLeverArm();
    void resultantLabels_data();
    void resultantLabels();
    void labelBelowTheTipForADownwardResultant();
    void noLeverArmWithoutAResultantOrForAZeroArm_data();
    void noLeverArmWithoutAResultantOrForAZeroArm();
    void nonFiniteAngleSkipsThatForceOnly();
    void infiniteResultantIsStillDrawn();

  private:
    // Paints the window's angle diagram into the recording context, so the test checks the calls
    // instead of pixels.
    void paint(RecordingGraphics& g) { (*w_)->ZeichneLagePlan(g); }
    // Writes the three result fields straight into the window without BerechneWerte. The resultant
    // and lever arm can then be drawn for chosen values.
    void setResults(double r, double alpha, double leverArm);

    WindowFixture* w_ = nullptr;
    DesktopListBox* list_ = nullptr;
};

void AngleDiagramTest::init() {
    w_ = new WindowFixture;
    // Rows added to this list box are the forces that paint() draws.
    list_ = (*w_)->ListBox1();
}

// Deleting the fixture destroys the window made in init().
void AngleDiagramTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

void AngleDiagramTest::setResults(double r, double alpha, double leverArm) {
    (*w_)->ResultierendeKraft = r;
    (*w_)->ResultierenderWinkel = alpha;
    (*w_)->AbstandR = leverArm;
}

// On a 1000 by 400 canvas the centre is (500, 200) and the circle has radius 160. Its bounding box
// is therefore (340, 40, 320, 320).
void AngleDiagramTest::emptyTableDrawsFrameAndCentreDotOnly() {
    (*w_)->BerechneWerte();  // R = 0, r = 0 / 0
    RecordingGraphics g(1000, 400);
    g.recordState = true;
    paint(g);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    const TextMeasure m(12);
    const double th = m.h();
    // Nine calls: two axes, five angle labels, the circle and the centre dot. An empty table draws
    // no diameter, arrow or resultant.
    QCOMPARE(calls.size(), 9);
    QCOMPARE(mismatch(calls[0], "DrawLine", {0, 200, 1000, 200}, kGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[1], "DrawLine", {500, 0, 500, 400}, kGrey, "pen=1"), QString());
    QCOMPARE(mismatch(calls[2], "DrawText", {5, 200 - th / 2, 0}, kGrey, "size=12", "180°"),
             QString());
    // The 0° and 360° labels are right-aligned 5 from the right edge. 360° sits one text height
    // below the axis and 0° is centred on it.
    QCOMPARE(mismatch(calls[3], "DrawText", {1000 - m.w("0°") - 5, 200 - th / 2, 0}, kGrey,
                      "size=12", "0°"),
             QString());
    QCOMPARE(mismatch(calls[4], "DrawText", {1000 - m.w("360°") - 5, 200 + th, 0}, kGrey, "size=12",
                      "360°"),
             QString());
    QCOMPARE(
        mismatch(calls[5], "DrawText", {500 - m.w("90°") - 5, th + 5, 0}, kGrey, "size=12", "90°"),
        QString());
    QCOMPARE(mismatch(calls[6], "DrawText", {500 - m.w("270°") - 5, 400 - th, 0}, kGrey, "size=12",
                      "270°"),
             QString());
    QCOMPARE(mismatch(calls[7], "DrawOval", {340, 40, 320, 320}, kLightGrey, "pen=2"), QString());
    QCOMPARE(mismatch(calls[8], "FillOval", {495, 195, 10, 10}, kBlack), QString());
    // After painting, the pen is back at 1 with no dash. The font is at 16, the size the force
    // labels are measured in.
    QCOMPARE(g.PenSize, 1.0);
    QVERIFY(g.LineDash.empty());
    QCOMPARE(g.FontSize, 16.0);
}

void AngleDiagramTest::forceArrowDiameterAndLabelBox() {
    AddForceRow(*list_, "25", "30", kRow);
    RecordingGraphics g(1000, 400);
    g.recordState = true;
    paint(g);
    // Skips the eight frame calls. The centre dot comes only after the forces, at index 6 here.
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls()).mid(8);  // after frame
    // Every force is drawn on the circle, whatever its size. At 30° the diameter runs from the
    // 210° point (500 − 138.564, 200 + 80) to the 30° point (500 + 138.564, 200 − 80).
    QCOMPARE(mismatch(calls[0], "DrawLine", {361.436, 280, 638.564, 120}, kLightGrey,
                      "pen=1 dash=6,3", QString(), 1e-3),
             QString());
    // The shaft stops 1.5 short of the tip along the arrow's direction. The filled head covers the
    // gap.
    QCOMPARE(mismatch(calls[1], "DrawLine",
                      {500, 200, 638.564 - 1.5 * std::cos(kPi / 6), 120 + 1.5 * std::sin(kPi / 6)},
                      kBlack, "pen=1.5", QString(), 1e-3),
             QString());
    QCOMPARE(calls[2].name, QStringLiteral("FillPath"));

    const QString text = QStringLiteral("F1 = 25 kN, 30°");
    const TextMeasure m(16);
    const double w = m.w(text);
    const double h = m.h();
    const double t = 30 * (kPi / 180);
    const double tipX = 500 + 160 * std::cos(t);
    const double tipY = 200 - 160 * std::sin(t);
    // The label's distance beyond the tip is half its width plus 15 when the horizontal component
    // is larger. Otherwise it is half its height plus 15.
    const double d = w / 2 + 15;  // |cos 30°| > |sin 30°|
    const double x = tipX - w / 2 + d * std::cos(t);
    const double y = tipY - h / 2 - d * std::sin(t);
    // The box pads the text by 5 on each side with 5-pixel corners. It is filled in the row's
    // colour and outlined in its dark colour.
    QCOMPARE(mismatch(calls[3], "FillRoundRectangle", {x - 5, y - 5, w + 10, h + 10, 5, 5}, kRow),
             QString());
    QCOMPARE(mismatch(calls[4], "DrawRoundRectangle", {x - 5, y - 5, w + 10, h + 10, 5, 5},
                      kRowDark, "pen=1"),
             QString());
    // The baseline sits a quarter of the text height above the bottom of the text area.
    QCOMPARE(mismatch(calls[5], "DrawText", {x, (y + h) - 0.25 * h, 0}, kRowDark, "size=16", text),
             QString());
    QCOMPARE(mismatch(calls[6], "FillOval", {495, 195, 10, 10}, kBlack), QString());
}

void AngleDiagramTest::labelTextsTrimDecimalsAndNumberRowsByPosition() {
    // Empty or non-numeric cells count as 0. The third row therefore reads "F3 = 0 kN, 0°".
    AddForceRow(*list_, "25", "30");
    AddForceRow(*list_, "12.5", "-45");
    AddForceRow(*list_, "abc", "");
    // The label keeps the number from the row's position, even after a name is written into the
    // row's first cell.
    list_->SetCellTextAt(1, 0, QStringLiteral("Zugkraft"));
    RecordingGraphics g(1000, 400);
    paint(g);
    QStringList texts;
    for (const RecordedCall& c : named(RecordedCall::parseAll(g.calls()), "DrawText")) {
        texts.append(c.text);
    }
    // The first five texts are the frame's angle labels. Whole values lose their decimals, so 25
    // shows as "25", not "25.0000".
    QCOMPARE(texts.mid(5), QStringList({"F1 = 25 kN, 30°", "F2 = 12.5 kN, -45°", "F3 = 0 kN, 0°"}));
    (*w_)->Dezimalstellen = 0;
    RecordingGraphics g0(1000, 400);
    paint(g0);
    QCOMPARE(named(RecordedCall::parseAll(g0.calls()), "DrawText")[6].text,
             QStringLiteral("F2 = 13 kN, -45°"));
}

// At 0° the tip is (660, 200) and the distance is w/2 + 15. The text's corner x is therefore 660 −
// w/2 + w/2 + 15 = 675 and the box starts 5 earlier at 670.
void AngleDiagramTest::forceAtZeroDegreesSitsRightOfTheTip() {
    AddForceRow(*list_, "10", "0", kRow);
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    const TextMeasure m(16);
    const double w = m.w("F1 = 10 kN, 0°");
    const double h = m.h();
    const QList<RecordedCall> fills = named(calls, "FillRoundRectangle");
    QCOMPARE(fills.size(), 1);
    QVERIFY2(fills[0].argsNear({670, 195 - h / 2, w + 10, h + 10, 5, 5}, 1e-6),
             qPrintable(fills[0].describe()));
    const QList<RecordedCall> texts = named(calls, "DrawText");
    // The baseline is 200 − h/2 + h − h/4 = 200 + h/4.
    QVERIFY2(texts.last().argsNear({675, 200 + h / 4, 0}, 1e-6),
             qPrintable(texts.last().describe()));
}

// At odd multiples of 45° both components are nominally equal. Because kPi is a little short of
// pi, the angle in radians falls just below the true value, which settles the tie. The row names
// give the side it falls on.
void AngleDiagramTest::labelDistanceFollowsTheLargerComponent_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("widthDistance");
    QTest::newRow("0°") << 0.0 << true;
    QTest::newRow("45°, cos a hair larger") << 45.0 << true;
    QTest::newRow("90°") << 90.0 << false;
    QTest::newRow("135°, sin a hair larger") << 135.0 << false;
    QTest::newRow("225°") << 225.0 << true;
    QTest::newRow("315°") << 315.0 << false;
}

// Exact comparisons work because the test passes the same radians to LabelBeyondTip. For w = 120
// and h = 20 at 0°, d = 75, so the corner is (500 − 60 + 75, 200 − 10) = (515, 190).
void AngleDiagramTest::labelDistanceFollowsTheLargerComponent() {
    QFETCH(double, angle);
    QFETCH(bool, widthDistance);
    const double w = 120;
    const double h = 20;
    const double t = angle * (kPi / 180);
    const QPointF tip(500, 200);
    const QPointF corner = LabelBeyondTip(tip, t, w, h);
    const double d = widthDistance ? w / 2 + 15 : h / 2 + 15;
    QCOMPARE(corner.x(), tip.x() - w / 2 + d * std::cos(t));
    QCOMPARE(corner.y(), tip.y() - h / 2 - d * std::sin(t));
}

// A checked row makes BerechneWerte write its reference angle, 30 + 180 = 210, into column 4. The
// row is then drawn and labelled at 210°.
void AngleDiagramTest::checkedRowUsesTheReferenceAngle() {
    AddForceRow(*list_, "25", "30", kRow, true);
    (*w_)->BerechneWerte();
    QCOMPARE(list_->CellTextAt(0, 4), QStringLiteral("210.0000"));
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    // Indexes 0 and 1 are the axes, so index 2 is this row's diameter. It now runs from the 30°
    // point to the 210° point, the reverse of an unchecked row.
    const QList<RecordedCall> lines = named(calls, "DrawLine");
    // Diameter through 210°: from the 30° point to the 210° point.
    QVERIFY2(lines[2].argsNear({638.564, 120, 361.436, 280}, 1e-3),
             qPrintable(lines[2].describe()));
    QCOMPARE(named(calls, "DrawText")[5].text, QStringLiteral("F1 = 25 kN, 210°"));
}

void AngleDiagramTest::otherForcesFaintWhileARowIsSelected() {
    for (int i = 0; i < 3; ++i) {
        // Three forces of 10 kN at 0°, 40° and 80°.
        AddForceRow(*list_, "10", QString::number(40 * i), kRow);
    }
    (*w_)->Zeile = 2;
    (*w_)->ZeileMaus = true;
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    const QList<RecordedCall> lines = named(calls, "DrawLine");
    for (int i = 2; i < 5; ++i) {  // the diameters stay as they are
        QCOMPARE(lines[i].color, RecordingGraphics::colorText(kLightGrey));
    }
    const QStringList arrows = {lines[5].color, lines[6].color, lines[7].color};
    QCOMPARE(arrows, QStringList({RecordingGraphics::colorText(alpha(kBlack, 220)),
                                  RecordingGraphics::colorText(alpha(kBlack, 220)),
                                  RecordingGraphics::colorText(kBlack)}));
    const QList<RecordedCall> fills = named(calls, "FillRoundRectangle");
    const QList<RecordedCall> borders = named(calls, "DrawRoundRectangle");
    // Skips the five frame angle labels, leaving one text per force.
    const QList<RecordedCall> texts = named(calls, "DrawText").mid(5);
    for (int i = 0; i < 3; ++i) {
        const int a = i == 2 ? 0 : 220;
        QCOMPARE(fills[i].color, RecordingGraphics::colorText(alpha(kRow, a)));
        QCOMPARE(borders[i].color, RecordingGraphics::colorText(alpha(kRowDark, a)));
        QCOMPARE(texts[i].color, RecordingGraphics::colorText(alpha(kRowDark, a)));
    }

    // Without a selected row nothing is faint, whatever Zeile holds.
    (*w_)->ZeileMaus = false;
    RecordingGraphics plain(1000, 400);
    paint(plain);
    for (const QString& call : plain.calls()) {
        // No call may carry the faint alpha once no row is selected.
        QVERIFY2(!call.contains(QLatin1String(",220)")), qPrintable(call));
    }
}

void AngleDiagramTest::resultantWithLeverArm_data() {
    QTest::addColumn<double>("leverArm");
    QTest::addColumn<QPointF>("leverStart");
    QTest::addColumn<QPointF>("dimensionStart");
    QTest::addColumn<QPointF>("dimensionEnd");
    QTest::newRow("r > 0: above R")
        << 2.0 << QPointF(500, 160) << QPointF(540, 200) << QPointF(540, 160);
    QTest::newRow("r < 0: below R")
        << -2.0 << QPointF(500, 240) << QPointF(540, 240) << QPointF(540, 200);
}

void AngleDiagramTest::resultantWithLeverArm() {
    QFETCH(double, leverArm);
    QFETCH(QPointF, leverStart);
    QFETCH(QPointF, dimensionStart);
    QFETCH(QPointF, dimensionEnd);
    // R = 30 at 0°, so its reference angle is 180° and the dashed reference line runs from the
    // 180° point (340, 200) to the centre.
    setResults(30, 0, leverArm);
    RecordingGraphics g(1000, 400);
    g.recordState = true;
    paint(g);
    // Sixteen calls: reference line, box, border and text; shaft and head; label fill, border and
    // text; lever line, box, border and text; dimension line and two ticks.
    const QList<RecordedCall> c = afterCentreDot(g, 500, 200);
    QCOMPARE(c.size(), 16);
    const TextMeasure m(16);
    const double h = m.h();

    QCOMPARE(mismatch(c[0], "DrawLine", {340, 200, 500, 200}, kBlue, "pen=1 dash=6,3"), QString());
    const double wRef = m.w("180°");
    // The reference label is centred at x = 324, 16 beyond the circle's edge at 340. Its box is
    // the text plus 10 wide and plus 6 high.
    const double refBox[] = {324 - (wRef + 10) / 2, 200 - (h + 6) / 2, wRef + 10, h + 6, 5, 5};
    QCOMPARE(mismatch(c[1], "FillRoundRectangle",
                      {refBox[0], refBox[1], refBox[2], refBox[3], 5, 5}, kTranslucentBlue),
             QString());
    QCOMPARE(mismatch(c[2], "DrawRoundRectangle",
                      {refBox[0], refBox[1], refBox[2], refBox[3], 5, 5}, kBlue, "pen=1"),
             QString());
    QCOMPARE(mismatch(c[3], "DrawText", {324 - wRef / 2, 200 + h / 4, 0}, kBlue, "size=16", "180°"),
             QString());
    // The shaft ends 1.5 short of the tip at 660.
    QCOMPARE(mismatch(c[4], "DrawLine", {500, 200, 658.5, 200}, kBlue, "pen=1.5"), QString());
    QCOMPARE(c[5].name, QStringLiteral("FillPath"));

    const QString text = QStringLiteral("R = 30 kN, 0°");
    const double w = m.w(text);
    // The resultant's label follows the force-label rule. At 0°, w/2 + 15 beyond the tip puts its
    // corner 15 right of the tip.
    const double x0 = 660 - w / 2 + (w / 2 + 15);
    const double y0 = 200 - h / 2;
    QCOMPARE(mismatch(c[6], "FillRoundRectangle", {x0 - 5, y0 - 5, w + 10, h + 10, 5, 5},
                      kTranslucentBlue),
             QString());
    QCOMPARE(mismatch(c[7], "DrawRoundRectangle", {x0 - 5, y0 - 5, w + 10, h + 10, 5, 5}, kDarkBlue,
                      "pen=1"),
             QString());
    QCOMPARE(mismatch(c[8], "DrawText", {x0, y0 + h - h / 4, 0}, kBlue, "size=16", text),
             QString());

    const double sx = leverStart.x();
    const double sy = leverStart.y();
    // The lever line is as long as the radius, 160, drawn dashed in orange with pen 2.
    QCOMPARE(mismatch(c[9], "DrawLine", {sx, sy, sx + 160, sy}, kOrange, "pen=2 dash=4,4",
                      QString(), 1e-6),
             QString());
    // The arm's label trims decimals like the force labels.
    const QString leverText = QStringLiteral("r = ") + (leverArm < 0 ? "-2" : "2");
    const double wr = m.w(leverText);
    // The lever label is anchored at the lever line's midpoint, x = 580, and lifted 10 above it.
    // Its box has 8-pixel corners.
    const double mx = 580;
    const double my = sy;
    QCOMPARE(
        mismatch(c[10], "FillRoundRectangle", {mx + 5, my - 10 - (h + 6) / 2, wr + 10, h + 6, 8, 8},
                 kOrange, QString(), QString(), 1e-6),
        QString());
    QCOMPARE(
        mismatch(c[11], "DrawRoundRectangle", {mx + 5, my - 10 - (h + 6) / 2, wr + 10, h + 6, 8, 8},
                 kDarkOrange, "pen=1", QString(), 1e-6),
        QString());
    QCOMPARE(mismatch(c[12], "DrawText", {mx + 10, my - 10 + h / 4, 0}, kDarkOrange, "size=16",
                      leverText, 1e-6),
             QString());
    QCOMPARE(mismatch(c[13], "DrawLine",
                      {dimensionStart.x(), dimensionStart.y(), dimensionEnd.x(), dimensionEnd.y()},
                      kBlack, "pen=1", QString(), 1e-6),
             QString());
    // Ticks at 45°, upper left to lower right, centred on each end.
    const double k = 5 * std::cos(kPi / 4);
    QCOMPARE(mismatch(c[14], "DrawLine",
                      {dimensionStart.x() - k, dimensionStart.y() - k, dimensionStart.x() + k,
                       dimensionStart.y() + k},
                      kBlack, "pen=1", QString(), 1e-6),
             QString());
    QCOMPARE(mismatch(c[15], "DrawLine",
                      {dimensionEnd.x() - k, dimensionEnd.y() - k, dimensionEnd.x() + k,
                       dimensionEnd.y() + k},
                      kBlack, "pen=1", QString(), 1e-6),
             QString());
}

// A negative α also shows its positive equivalent in brackets: −90 gives "(270°)". The reference
// angle follows α + 180.
void AngleDiagramTest::resultantLabels_data() {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QStringList>("texts");  // reference angle, resultant
    QTest::newRow("α = -90") << -90.0 << QStringList{"90°", "R = 10 kN, -90° (270°)"};
    QTest::newRow("α = 90") << 90.0000001028 << QStringList{"270°", "R = 10 kN, 90°"};
    // 180.0000002057 + 180 lands just past 360 and is shown as 0°. −180.0000002057 + 180 lands
    // just below zero and is shown as −0°.
    QTest::newRow("negative x axis, y sum 0")
        << 180.0000002057 << QStringList{"0°", "R = 10 kN, 180°"};
    QTest::newRow("negative x axis, y sum a hair below 0")
        << -180.0000002057 << QStringList{"-0°", "R = 10 kN, -180° (180°)"};
}

void AngleDiagramTest::resultantLabels() {
    QFETCH(double, alpha);
    QFETCH(QStringList, texts);
    setResults(10, alpha, 0);
    RecordingGraphics g(1000, 400);
    paint(g);
    QStringList shown;
    // Only the texts after the centre dot are kept: the reference label first, then the
    // resultant's label.
    for (const RecordedCall& c : named(afterCentreDot(g, 500, 200), "DrawText")) {
        shown.append(c.text);
    }
    QCOMPARE(shown, texts);
}

void AngleDiagramTest::labelBelowTheTipForADownwardResultant() {
    // At −90° the tip is (500, 360) and the reference angle is 90°, straight up.
    setResults(10, -90, 0);
    RecordingGraphics g(1000, 400);
    paint(g);
    const TextMeasure m(16);
    const double h = m.h();
    const QList<RecordedCall> fills = named(afterCentreDot(g, 500, 200), "FillRoundRectangle");
    QCOMPARE(fills.size(), 2);
    // The reference label above the centre, the resultant's below the tip at (500, 360).
    QVERIFY2(std::abs(fills[0].args[1] - (200 - 176 - (h + 6) / 2)) < 1e-3,
             qPrintable(fills[0].describe()));
    // The vertical component is larger, so d = h/2 + 15. The text corner is then 360 − h/2 + h/2 +
    // 15 = 375, and the box top is 5 above it.
    QVERIFY2(std::abs(fills[1].args[1] + 5 - (360 - h / 2 + (h / 2 + 15))) < 1e-3,
             qPrintable(fills[1].describe()));
}

// A resultant of zero or NaN draws nothing after the dot, whatever r holds. A zero or NaN arm
// drops only the lever arm.
void AngleDiagramTest::noLeverArmWithoutAResultantOrForAZeroArm_data() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("resultant");
    QTest::addColumn<double>("leverArm");
    QTest::addColumn<bool>("resultantDrawn");
    QTest::newRow("R = 0, r infinite: dot only") << 0.0 << inf << false;
    QTest::newRow("R = 0, r NaN: dot only") << 0.0 << nan << false;
    QTest::newRow("R NaN: dot only") << nan << nan << false;
    QTest::newRow("r = 0: no lever arm") << 20.0 << 0.0 << true;
    QTest::newRow("r NaN: no lever arm") << 20.0 << nan << true;
}

void AngleDiagramTest::noLeverArmWithoutAResultantOrForAZeroArm() {
    QFETCH(double, resultant);
    QFETCH(double, leverArm);
    QFETCH(bool, resultantDrawn);
    setResults(resultant, 30, leverArm);
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> tail = afterCentreDot(g, 500, 200);
    // Nine calls: the reference line with its label box, border and text, then the shaft, the head
    // and the resultant's label fill, border and text.
    QCOMPARE(tail.size(), resultantDrawn ? 9 : 0);
    for (const RecordedCall& c : tail) {
        QVERIFY2(c.color != RecordingGraphics::colorText(kOrange), qPrintable(c.describe()));
    }
    // After a resultant the drawing colour stays blue; otherwise it stays black. The pen is back
    // at 1 either way.
    QCOMPARE(g.DrawingColor, resultantDrawn ? kBlue : kBlack);
    QCOMPARE(g.PenSize, 1.0);
}

void AngleDiagramTest::nonFiniteAngleSkipsThatForceOnly() {
    // 1e999 overflows to infinity, and sines and cosines of infinity are NaN. Only this row is
    // skipped.
    AddForceRow(*list_, "25", "1e999", kRow);  // its sines are not numbers
    AddForceRow(*list_, "10", "30", kRow);
    (*w_)->BerechneWerte();
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> calls = RecordedCall::parseAll(g.calls());
    for (const RecordedCall& c : calls) {
        for (double a : c.args) {
            QVERIFY2(std::isfinite(a), qPrintable(c.describe()));
        }
    }
    // Row 2's diameter, arrow and label are drawn; row 1 has none of them.
    QCOMPARE(named(calls, "DrawLine").size(), 2 + 1 + 1);
    QCOMPARE(named(calls, "FillPath").size(), 1);
    QCOMPARE(named(calls, "FillRoundRectangle").size(), 1);
    QCOMPARE(named(calls, "DrawText").last().text, QStringLiteral("F2 = 10 kN, 30°"));
    // The sums are not numbers: the centre dot closes the diagram.
    QCOMPARE(calls.last().describe(),
             QStringLiteral("FillOval(495.000,195.000,10.000,10.000) rgba(0,0,0,0) "));
}

void AngleDiagramTest::infiniteResultantIsStillDrawn() {
    AddForceRow(*list_, "1e999", "30", kRow);
    (*w_)->BerechneWerte();
    // The infinite force makes the resultant infinite rather than NaN, so it is still drawn.
    QVERIFY(std::isinf((*w_)->ResultierendeKraft));
    RecordingGraphics g(1000, 400);
    paint(g);
    const QList<RecordedCall> tail = afterCentreDot(g, 500, 200);
    QCOMPARE(tail.size(), 9);  // no lever arm: r is not a number
    // The resultant's angle reads 45° while the force itself is labelled 30°. Infinite sizes are
    // shown as ∞.
    QCOMPARE(named(tail, "DrawText").last().text, QStringLiteral("R = ∞ kN, 45°"));
    QCOMPARE(named(RecordedCall::parseAll(g.calls()), "DrawText")[5].text,
             QStringLiteral("F1 = ∞ kN, 30°"));
}

// Runs the tests with the program's own application object. The platform defaults to offscreen
// when none is set.
VEKTRANO_TEST_MAIN(AngleDiagramTest)
#include "test_angle_diagram.moc"
