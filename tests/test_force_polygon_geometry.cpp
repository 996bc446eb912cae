// The force polygon's geometry without drawing: scale, walk order, extent, chain origin
// and axis point; the pieces of the projection lines, which follow the step-by-8 sequence
// exactly but only where the canvas shows them; the distance label texts and the pushes
// that keep a new label off the ones placed before it.

#include <QTest>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "diagrams/DistanceLabels.h"
#include "diagrams/ForcePolygonLayout.h"
#include "diagrams/PlacedLabels.h"
#include "diagrams/ProjectionLines.h"
#include "support/TestMain.h"

namespace {

// Infinity and NaN drive the edge cases, as forces, line ends and label positions, where a scale
// or length turns infinite or NaN, no piece is drawn, or a label stays put.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every test canvas is 1010 × 434 px at zoom 0.5, so its centre (505, 217) is where an empty table
// puts both origin and axis point; the offsets pan the figure and `selected` picks the row the
// walk starts at, with -1 meaning none.
PolygonView view(double offsetX = 0, double offsetY = 0, int selected = -1) {
    PolygonView v;
    v.width = 1010;
    v.height = 434;
    v.zoom = 0.5;
    v.offsetX = offsetX;
    v.offsetY = offsetY;
    v.selectedRow = selected;
    return v;
}

// The plain loop: the first start not below target, or NaN when `limit` steps do not
// reach it.
double bruteFirstStep(double v, double target, long long limit) {
    // Each pass adds 8 with ordinary double rounding, so the result is exactly the value the
    // drawing loop reaches, rounding included; a NaN start skips the loop and comes back
    // unchanged.
    for (long long i = 0; i < limit && v < target; ++i) {
        v = v + 8;
    }
    // Still below after `limit` steps means the loop did not arrive, because far from zero adding
    // 8 can leave v unchanged, and that is reported as NaN.
    return v < target ? kNaN : v;
}

// The pushes as the plain loop over every placed label makes them.
struct PlainLabel {
    // x is the left edge and y the baseline, as the label tests treat them; width is the placed
    // text's width.
    double x;
    double y;
    double width;
};
// Reference for PlacedLabels::MovePast: each placed label is tested once in insertion order, the x
// label (x1, y1) going up by h + 5 and the y label (x2, y2) down by h + 5 on each overlap, so a
// push can land on a label already passed without a second test.
void plainMovePast(const std::vector<PlainLabel>& placed, double x1, double& y1, double x2,
                   double& y2, double h) {
    for (const PlainLabel& p : placed) {
        // Overlap uses only the placed label's width and strict comparisons: a new label exactly
        // 40 px beside a 40 px wide one, or exactly a line height above it, is not moved, and a
        // NaN coordinate makes both tests false.
        if (p.width > std::abs(x1 - p.x) && h > std::abs(y1 - p.y)) {
            y1 = (y1 - h) - 5;
        }
        if (p.width > std::abs(x2 - p.x) && h > std::abs(y2 - p.y)) {
            y2 = (y2 + h) + 5;
        }
    }
}

// Collects the start of each piece ForEachVisiblePiece reports for the line from a to b on a
// canvas `extent` px long, in the order reported.
std::vector<double> pieces(double a, double b, double extent) {
    std::vector<double> starts;
    Projection::ForEachVisiblePiece(a, b, extent, [&](double v) { starts.push_back(v); });
    return starts;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<PolygonForce>)
Q_DECLARE_METATYPE(PolygonView)

class ForcePolygonGeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void layout_data();
    void layout();
    void largestForceAndScale_data();
    void largestForceAndScale();
    void walkBeginsAtTheSelectedRow();
    void emptyTableHasNoWalk();
    void panMovesTheFigureOnceToOneAndAHalfTimes();
    void chainOfTwoForces();
    void resultantTip();

    void firstStepMatchesThePlainLoop_data();
    void firstStepMatchesThePlainLoop();
    void firstStepOfRandomStarts();
    void firstStepStopsWhereTheLoopWouldStall();
    void visiblePieces_data();
    void visiblePieces();
    void hugeLineKeepsItsPhase();

    void labelTexts_data();
    void labelTexts();
    void placedLabelsPush_data();
    void placedLabelsPush();
    void labelPushedOncePerPlacedLabelInOrder();
    void crowdedLabelsMoveAsAgainstEveryPlacedOne();
};

// Extents are in pixels with y growing downward, so a force at 90° gives a negative minY; the
// unpanned cases fit an origin that centres the extent on the canvas, e.g. x 0..217 gives 505 −
// 108.5 = 396.5.
void ForcePolygonGeometryTest::layout_data() {
    QTest::addColumn<std::vector<PolygonForce>>("forces");
    QTest::addColumn<PolygonView>("v");
    QTest::addColumn<QList<double>>("extent");  // minX, maxX, minY, maxY
    QTest::addColumn<QList<double>>("points");  // originX, originY, axisX, axisY

    QTest::newRow("empty table") << std::vector<PolygonForce>{} << view()
                                 << QList<double>{0, 0, 0, 0} << QList<double>{505, 217, 505, 217};
    // With no forces the extent stays zero; the origin moves by the offset, to (505 + 10, 217 +
    // 20), and the axis point by twice it, to (505 + 20, 217 + 40).
    QTest::newRow("empty table, panned: the axes move twice the offset")
        << std::vector<PolygonForce>{} << view(10, 20) << QList<double>{0, 0, 0, 0}
        << QList<double>{515, 237, 525, 257};
    QTest::newRow("20 kN at 0°") << std::vector<PolygonForce>{{20, 0}} << view()
                                 << QList<double>{0, 217, 0, 0}
                                 << QList<double>{396.5, 217, 396.5, 217};
    // Panned by 10 the measured maxX grows to 227 while the origin moves only 5 to 401.5 and the
    // axis point 15 to 411.5.
    QTest::newRow("20 kN at 0°, OffsetX 10: the figure moves 15")
        << std::vector<PolygonForce>{{20, 0}} << view(10) << QList<double>{0, 227, 0, 0}
        << QList<double>{401.5, 217, 411.5, 217};
    // With no positive force the largest is taken as 1, so −2 kN is drawn 2 × 217 = 434 px to the
    // left; centring −434..0 puts the origin at 505 + 217 = 722.
    QTest::newRow("-2 kN at 0°, no force above 0")
        << std::vector<PolygonForce>{{-2, 0}} << view() << QList<double>{-434, 0, 0, 0}
        << QList<double>{722, 217, 722, 217};
    // Right then up: x spans 0..217 and y −217..0, so each coordinate shifts by half a side, to
    // 396.5 and 217 + 108.5 = 325.5.
    QTest::newRow("20 kN at 0° and 20 kN at 90°")
        << std::vector<PolygonForce>{{20, 0}, {20, 90}} << view() << QList<double>{0, 217, -217, 0}
        << QList<double>{396.5, 325.5, 396.5, 325.5};
    QTest::newRow("20 kN at 90° alone")
        << std::vector<PolygonForce>{{20, 90}} << view() << QList<double>{0, 0, -217, 0}
        << QList<double>{505, 325.5, 505, 325.5};
}

void ForcePolygonGeometryTest::layout() {
    QFETCH(std::vector<PolygonForce>, forces);
    QFETCH(PolygonView, v);
    QFETCH(QList<double>, extent);
    QFETCH(QList<double>, points);
    const PolygonLayout l = LayOutForcePolygon(forces, v);
    // Every case expects the same reference length of 217 px, the length the largest force is
    // drawn at.
    QCOMPARE(l.reference, 217.0);
    const QList<double> gotExtent{l.minX, l.maxX, l.minY, l.maxY};
    const QList<double> gotPoints{l.originX, l.originY, l.axisX, l.axisY};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(std::abs(gotExtent[i] - extent[i]) < 1e-6, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(gotPoints[i] - points[i]) < 1e-6, qPrintable(QString::number(i)));
    }
}

void ForcePolygonGeometryTest::largestForceAndScale_data() {
    QTest::addColumn<std::vector<PolygonForce>>("forces");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("length0");  // drawn length of the first force

    // Expected lengths fit force / largest × reference: 10 / 40 × 217 = 54.25, with scale 6 / 40 =
    // 0.15.
    QTest::newRow("largest drawn at the reference length")
        << std::vector<PolygonForce>{{10, 0}, {40, 0}, {20, 0}} << 40.0 << 54.25;
    // Forces of zero and below do not count towards the largest, which falls back to 1 and so
    // gives scale 6.
    QTest::newRow("no force above 0: largest 1")
        << std::vector<PolygonForce>{{0, 0}, {-3, 0}} << 1.0 << 0.0;
    QTest::newRow("a zero force has length 0") << std::vector<PolygonForce>{{0, 0}} << 1.0 << 0.0;
    // 6 / 1e-320 overflows to infinity, and the denormal force times that infinite scale is
    // infinite too.
    QTest::newRow("tiny largest force: infinite scale")
        << std::vector<PolygonForce>{{1e-320, 0}} << 1e-320 << kInf;
    // 6 / ∞ is 0, and ∞ × 0 is NaN for the infinite force's own length; since NaN never compares
    // equal, that case is checked with isnan.
    QTest::newRow("infinite largest force: scale 0, its own length not a number")
        << std::vector<PolygonForce>{{kInf, 0}, {5, 0}} << kInf << kNaN;
}

void ForcePolygonGeometryTest::largestForceAndScale() {
    QFETCH(std::vector<PolygonForce>, forces);
    QFETCH(double, largest);
    QFETCH(double, length0);
    const PolygonLayout l = LayOutForcePolygon(forces, view());
    QCOMPARE(l.largest, largest);
    // Compared exactly: the scale must be 6 divided by the largest force with no other rounding
    // step.
    QCOMPARE(l.scale, 6 / largest);
    const double length = ForceLength(forces[0].force, l.scale, l.reference);
    if (std::isnan(length0)) {
        QVERIFY(std::isnan(length));
    } else {
        QCOMPARE(length, length0);
    }
}

void ForcePolygonGeometryTest::walkBeginsAtTheSelectedRow() {
    const std::vector<PolygonForce> forces{{10, 0}, {10, 90}, {10, 180}, {10, 270}};
    // Each start from none (−1) to the last row: the walk visits all four rows once, beginning at
    // the selected row and wrapping round, e.g. selected 2 gives rows 2, 3, 0, 1.
    for (int selected = -1; selected < 4; ++selected) {
        const PolygonView v = view(0, 0, selected);
        const std::vector<ChainStep> chain =
            WalkForceChain(forces, v, LayOutForcePolygon(forces, v));
        QCOMPARE(chain.size(), std::size_t(4));
        const int start = selected < 0 ? 0 : selected;
        for (int j = 0; j < 4; ++j) {
            QCOMPARE(chain[static_cast<std::size_t>(j)].row, (start + j) % 4);
        }
    }
}

void ForcePolygonGeometryTest::emptyTableHasNoWalk() {
    const std::vector<PolygonForce> none;
    const PolygonView v = view(0, 0, 3);  // a selection left over from removed rows
    // Selection 3 points past an empty table; the walk must come out empty rather than index a row
    // that is not there.
    QVERIFY(WalkForceChain(none, v, LayOutForcePolygon(none, v)).empty());
}

void ForcePolygonGeometryTest::panMovesTheFigureOnceToOneAndAHalfTimes() {
    // 0 lies inside the measured x range of a chain going right and back left: the chain
    // follows a pan at one times the change; a chain only to the right of its start moves
    // one and a half times the change.
    const std::vector<PolygonForce> thereAndBack{{20, 0}, {20, 180}};
    const std::vector<PolygonForce> right{{20, 0}};
    // Offsets −100 and −90 give a pan of 10; the axis point must move exactly 10 for the
    // there-and-back chain and 15 for the chain going only right.
    const double before1 = LayOutForcePolygon(thereAndBack, view(-100)).axisX;
    const double after1 = LayOutForcePolygon(thereAndBack, view(-90)).axisX;
    QVERIFY(std::abs((after1 - before1) - 10) < 1e-9);
    const double before2 = LayOutForcePolygon(right, view(0)).axisX;
    const double after2 = LayOutForcePolygon(right, view(10)).axisX;
    QVERIFY(std::abs((after2 - before2) - 15) < 1e-9);
}

void ForcePolygonGeometryTest::chainOfTwoForces() {
    const std::vector<PolygonForce> forces{{20, 0}, {20, 90}};
    const PolygonView v = view();
    const PolygonLayout l = LayOutForcePolygon(forces, v);
    const std::vector<ChainStep> chain = WalkForceChain(forces, v, l);
    QCOMPARE(chain.size(), std::size_t(2));
    // The axis point lies a few ten-millionths below 396.5 and the 90° step ends a few beyond
    // 613.5, so x is compared within a tolerance while the exact y values are compared directly.
    QVERIFY(std::abs(l.axisX - 396.4999998) < 1e-7);
    QCOMPARE(chain[0].startX, l.axisX);
    QCOMPARE(chain[0].startY, l.axisY);
    // The 0° force runs 217 px right from the axis point; the 90° force then runs 217 px up, from
    // y 325.5 to 108.5, since y grows downward.
    QVERIFY(std::abs(chain[0].endX - 613.5) < 1e-6);
    QCOMPARE(chain[0].endY, 325.5);
    QCOMPARE(chain[1].startX, chain[0].endX);
    QCOMPARE(chain[1].startY, chain[0].endY);
    QVERIFY(std::abs(chain[1].endX - 613.5000002) < 1e-7);
    QVERIFY(std::abs(chain[1].endY - 108.5) < 1e-9);

    // Row 1 selected: row 1 goes up first from the axis point, row 0 then to the right.
    const PolygonView selected = view(0, 0, 1);
    const PolygonLayout ls = LayOutForcePolygon(forces, selected);
    const std::vector<ChainStep> other = WalkForceChain(forces, selected, ls);
    // The selected row comes first, so the end points swap roles: row 1's step ends at the top,
    // row 0's at the right.
    QCOMPARE(other[0].row, 1);
    QVERIFY(std::abs(other[0].endY - 108.5) < 1e-9);
    QVERIFY(std::abs(other[1].endX - 613.5) < 1e-6);
}

void ForcePolygonGeometryTest::resultantTip() {
    const std::vector<PolygonForce> forces{{20, 0}, {20, 90}};
    const PolygonLayout l = LayOutForcePolygon(forces, view());
    // The resultant of 20 kN right and 20 kN up: √800 ≈ 28.28 kN at atan2(20, 20) = 45°, converted
    // with the same π value passed to ResultantTip.
    const double r = std::sqrt(800.0);
    const double alpha = std::atan2(20.0, 20.0) * (180 / 3.14159265);
    const QPointF tip = ResultantTip(l, r, alpha, 3.14159265);
    QVERIFY(std::abs(tip.x() - 613.5) < 1e-3);
    QVERIFY(std::abs(tip.y() - 108.5) < 1e-3);
    // Its drawn length is √800 / 20 × 217 = 217 × √2 ≈ 306.884 px, and its tip meets the chain's
    // last end point (613.5, 108.5), closing the polygon.
    QVERIFY(std::abs(std::hypot(tip.x() - l.axisX, tip.y() - l.axisY) - 306.884) < 1e-3);
}

void ForcePolygonGeometryTest::firstStepMatchesThePlainLoop_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("target");
    // Starting at or above the target, the loop never runs and the start itself must come back
    // unchanged.
    QTest::newRow("already there") << 3.25 << -7.0;
    QTest::newRow("a long way below") << -1e6 - 0.3 << -7.0;
    QTest::newRow("many fraction bits") << -123456.789012345 << -7.0;
    QTest::newRow("just below -8") << -8.000000000001 << -7.0;
    QTest::newRow("between -8 and 0: the step over zero rounds") << -1e-10 << 20.0;
    QTest::newRow("zero") << 0.0 << 5.0;
    QTest::newRow("negative zero") << -0.0 << 5.0;
    QTest::newRow("crossing larger orders of magnitude, rounding at each")
        << 0.13621218134586385 << 4229.449066325847;
    QTest::newRow("just below a power of two") << 1023.9999999999999 << 3000.0;
    QTest::newRow("from below zero up to a far target") << -5000.123456789 << 70000.5;
    QTest::newRow("tiny positive start") << 4.9e-324 << 100.0;
}

void ForcePolygonGeometryTest::firstStepMatchesThePlainLoop() {
    QFETCH(double, start);
    QFETCH(double, target);
    const std::optional<double> got = Projection::FirstStepFrom(start, target);
    QVERIFY(got.has_value());
    // Ten million steps are far more than any row needs: −1e6 up to −7 is about 125 000 steps of
    // 8.
    const double want = bruteFirstStep(start, target, 10'000'000);
    QCOMPARE(*got, want);  // bit for bit
}

void ForcePolygonGeometryTest::firstStepOfRandomStarts() {
    // A fixed seed makes the 600 cases the same on every run, so a failure message's start and
    // target can be replayed.
    std::mt19937_64 random(8);
    // Far below, and close to zero where the sums round on the way up.
    std::uniform_real_distribution<double> starts(-200000, 3000);
    std::uniform_real_distribution<double> nearZero(-20, 20);
    std::uniform_real_distribution<double> magnitudes(-12, 0);
    std::uniform_real_distribution<double> targets(-10, 5000);
    for (int i = 0; i < 600; ++i) {
        const double start =
            i % 2 == 0 ? starts(random) : nearZero(random) * std::pow(10.0, magnitudes(random));
        const double target = targets(random);
        const std::optional<double> got = Projection::FirstStepFrom(start, target);
        QVERIFY(got.has_value());
        // A million steps cover the farthest case: from −200 000 up to a target of at most 5000 is
        // about 25 600 steps.
        const double want = bruteFirstStep(start, target, 1'000'000);
        QVERIFY2(*got == want, qPrintable(QStringLiteral("%1 -> %2: %3, not %4")
                                              .arg(start, 0, 'g', 17)
                                              .arg(target, 0, 'g', 17)
                                              .arg(*got, 0, 'g', 17)
                                              .arg(want, 0, 'g', 17)));
    }
}

void ForcePolygonGeometryTest::firstStepStopsWhereTheLoopWouldStall() {
    // Far from zero doubles lie more than 8 apart: adding 8 changes nothing any more.
    QVERIFY(!Projection::FirstStepFrom(-1e20, 0).has_value());
    QVERIFY(!Projection::FirstStepFrom(-kInf, 0).has_value());
    QVERIFY(!Projection::FirstStepFrom(kNaN, 0).has_value());
    // Just inside the exact range a whole multiple of 8 steps onto 0.
    QCOMPARE(Projection::FirstStepFrom(-std::ldexp(1.0, 55), -7).value(), 0.0);
    // At 2^55 neighbouring doubles are 2^(55−52) = 8 apart and closer nearer zero, so every
    // addition of 8 is exact.
    QCOMPARE(Projection::FirstStepFrom(-std::ldexp(1.0, 55) + 8, -7).value(), 0.0);
}

void ForcePolygonGeometryTest::visiblePieces_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");

    // A zero-length line still gives one piece, at its end point.
    QTest::newRow("end point on the axis: one piece")
        << 217.0 << 217.0 << 434.0 << 1 << 217.0 << 217.0;
    // Pieces start at the smaller end and step by 8: 396.5 + 27 × 8 = 612.5 is the last start not
    // past 613.5, so 28 pieces.
    QTest::newRow("217 px: 28 pieces") << 613.5 << 396.5 << 1010.0 << 28 << 396.5 << 612.5;
    // 288 + 54 × 8 = 720 is the 55th start; the next, 728, would pass 722.
    QTest::newRow("434 px: 55 pieces") << 722.0 << 288.0 << 1010.0 << 55 << 288.0 << 720.0;
    QTest::newRow("10 px: two pieces") << 100.0 << 110.0 << 1010.0 << 2 << 100.0 << 108.0;
    // Starts stay on −100.5 + 8k: −4.5 (k = 12) is the first not wholly before the canvas, then
    // 3.5, 11.5 and 19.5.
    QTest::newRow("pieces before the canvas are skipped, the phase kept")
        << -100.5 << 20.0 << 434.0 << 4 << -4.5 << 19.5;
    // Only 400 to 432 fall within the 434 px canvas; the line's later starts up to 5000 are not
    // reported.
    QTest::newRow("pieces past the canvas are left out")
        << 400.0 << 5000.0 << 434.0 << 5 << 400.0 << 432.0;
    QTest::newRow("entirely outside") << 500.0 << 900.0 << 434.0 << 0 << 0.0 << 0.0;
    // Non-finite ends give no pieces instead of an endless or stalled stepping loop.
    QTest::newRow("an infinite end draws nothing") << 10.0 << kInf << 434.0 << 0 << 0.0 << 0.0;
    QTest::newRow("an end not a number draws nothing") << kNaN << 10.0 << 434.0 << 0 << 0.0 << 0.0;
}

void ForcePolygonGeometryTest::visiblePieces() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, extent);
    QFETCH(int, count);
    QFETCH(double, first);
    QFETCH(double, last);
    const std::vector<double> starts = pieces(a, b, extent);
    QCOMPARE(static_cast<int>(starts.size()), count);
    if (count > 0) {
        QCOMPARE(starts.front(), first);
        QCOMPARE(starts.back(), last);
    }
}

void ForcePolygonGeometryTest::hugeLineKeepsItsPhase() {
    // -1e6 kN with no force above 0 on a 1010 x 434 canvas: a horizontal line of about
    // 2 x 10^8 px whose visible pieces are exactly the plain loop's.
    const double from = 505 - 1.085e8 + 0.3;
    const double to = 505 + 1.085e8;
    const std::vector<double> starts = pieces(from, to, 1010);
    // About 1010 / 8 ≈ 126 pieces cover the canvas; the bounds allow one or two more for the
    // margins and where the phase falls.
    QVERIFY(starts.size() >= 126 && starts.size() <= 128);
    double v = from;
    // The plain walk from the far left end must land exactly on the first reported start, so
    // skipping some 1.4 × 10^7 hidden pieces kept the step-by-8 phase.
    while (v < starts.front()) {
        v = v + 8;
    }
    QCOMPARE(v, starts.front());
    // The first piece is the earliest whose end reaches the left margin: the piece 8 before it
    // ends short of it.
    QVERIFY(starts.front() + Projection::kPiece >= -Projection::kMargin);
    QVERIFY(starts.front() - 8 + Projection::kPiece < -Projection::kMargin);
    QVERIFY(starts.back() <= 1010 + Projection::kMargin);
    // Likewise the last start is the final one within the right margin; the next would lie past
    // it.
    QVERIFY(starts.back() + 8 > 1010 + Projection::kMargin);
    // A line that a force of -1e20 kN gives: the loop would stall far outside, so nothing
    // of it is drawn.
    QVERIFY(pieces(-1e22, 1e22, 1010).empty());
}

void ForcePolygonGeometryTest::labelTexts_data() {
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("text");
    // The text fits pixels / reference × 6 with one decimal: 217 / 217 × 6 = 6.0.
    QTest::newRow("the largest force: 6 cm") << 217.0 << 217.0 << "6.0 cm";
    QTest::newRow("twice the reference") << 434.0 << 217.0 << "12.0 cm";
    QTest::newRow("one decimal, zero kept") << 108.5 << 217.0 << "3.0 cm";
    // 100 / 217 × 6 ≈ 2.765, rounded to 2.8.
    QTest::newRow("rounded") << 100.0 << 217.0 << "2.8 cm";
    // 217 000 / 217 × 6 = 6000, with an apostrophe grouping the thousands.
    QTest::newRow("grouped") << 217000.0 << 217.0 << "6'000.0 cm";
    // A nonzero length gets a label even when it rounds to 0.0; only exactly zero or NaN gives the
    // empty text.
    QTest::newRow("too small to show still labelled") << 3.9e-7 << 217.0 << "0.0 cm";
    QTest::newRow("zero: no label") << 0.0 << 217.0 << "";
    // 0 / 0 is NaN, which likewise gives no label.
    QTest::newRow("reference 0: 0 / 0, no label") << 0.0 << 0.0 << "";
    QTest::newRow("not a number: no label") << kNaN << 217.0 << "";
}

void ForcePolygonGeometryTest::labelTexts() {
    QFETCH(double, pixels);
    QFETCH(double, reference);
    QFETCH(QString, text);
    QCOMPARE(DistanceLabelText(pixels, reference), text);
}

void ForcePolygonGeometryTest::placedLabelsPush_data() {
    // One placed label "6.0 cm" 40 px wide at (100, 200), line height 20.
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("movedY1");
    QTest::addColumn<double>("movedY2");

    // Line height 20 plus a 5 px gap: the x label goes from 200 to 200 − 25 = 175, the y label to
    // 200 + 25 = 225.
    QTest::newRow("same place: x label up, y label down")
        << 100.0 << 200.0 << 100.0 << 200.0 << 175.0 << 225.0;
    // Both left edges are 39.9 < 40 from the placed one and both baselines 19 < 20 from it, so 181
    // − 25 = 156 and 219 + 25 = 244.
    QTest::newRow("left edges just inside the placed width")
        << 139.9 << 181.0 << 60.1 << 219.0 << 156.0 << 244.0;
    QTest::newRow("left edges exactly the width apart: strict, not moved")
        << 140.0 << 200.0 << 60.0 << 200.0 << 200.0 << 200.0;
    QTest::newRow("baselines exactly a line apart: strict, not moved")
        << 100.0 << 180.0 << 100.0 << 220.0 << 180.0 << 220.0;
    // A left edge 50 px from the placed one is beyond its 40 px width, whatever the new label's
    // own width.
    QTest::newRow("a wider new label far enough left is not moved though it covers")
        << 50.0 << 200.0 << -500.0 << 200.0 << 200.0 << 200.0;
    // A NaN coordinate fails every comparison, so y1 stays 200 and y2 stays NaN, which is checked
    // with isnan.
    QTest::newRow("positions not numbers are never moved")
        << kNaN << 200.0 << 100.0 << kNaN << 200.0 << kNaN;
}

void ForcePolygonGeometryTest::placedLabelsPush() {
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, movedY1);
    QFETCH(double, movedY2);
    PlacedLabels placed;
    placed.Add(QStringLiteral("6.0 cm"), 100, 200, 40);
    placed.MovePast(x1, y1, x2, y2, 20);
    QCOMPARE(y1, movedY1);
    if (std::isnan(movedY2)) {
        QVERIFY(std::isnan(y2));
    } else {
        QCOMPARE(y2, movedY2);
    }
}

void ForcePolygonGeometryTest::labelPushedOncePerPlacedLabelInOrder() {
    PlacedLabels placed;
    placed.Add(QStringLiteral("a"), 100, 200, 40);
    placed.Add(QStringLiteral("b"), 100, 175, 40);  // where the first push lands
    placed.Add(QStringLiteral("c"), 100, 300, 40);
    double y1 = 200;
    double y2 = 1000;
    placed.MovePast(100, y1, 500, y2, 20);
    QCOMPARE(y1, 150.0);  // pushed by a, then by b
    // A label already passed is not tested again: after the push by b the new label
    // would cover a placed label before b, but stays.
    PlacedLabels reversed;
    reversed.Add(QStringLiteral("b"), 100, 175, 40);
    reversed.Add(QStringLiteral("a"), 100, 200, 40);
    y1 = 200;
    reversed.MovePast(100, y1, 500, y2, 20);
    // b at 175 is 25 from y1 = 200, not within 20, so only a pushes, to 200 − 25 = 175.
    QCOMPARE(y1, 175.0);
    // texts() lists the labels in the order they were added.
    QCOMPARE(reversed.texts(), QStringList({"b", "a"}));
}

void ForcePolygonGeometryTest::crowdedLabelsMoveAsAgainstEveryPlacedOne() {
    // Labels crowded on a row and a column, as a chain of many forces puts them, with a
    // few far out and some that are not numbers: the grid moves each new label exactly as
    // testing it against every placed label in order does.
    std::mt19937_64 random(107);
    std::uniform_real_distribution<double> along(-3000, 3000);
    std::uniform_real_distribution<double> near(-40, 40);
    std::uniform_real_distribution<double> widths(20, 90);
    std::uniform_int_distribution<int> kind(0, 19);
    // A fractional line height makes the pushed positions fractional too, and they are still
    // compared as exact doubles.
    const double h = 18.625;
    const double xAxis = 400;  // the vertical axis, where the y labels stand
    const double yAxis = 300;  // the horizontal axis, above which the x labels stand
    PlacedLabels placed;
    std::vector<PlainLabel> plain;
    int moves = 0;
    for (int i = 0; i < 1500; ++i) {
        const double w1 = widths(random);
        const double w2 = widths(random);
        // x labels scatter over about −340..340, shifted left by half their width, just above the
        // horizontal axis; y labels stand centred on x = 400 at heights spread over −585..615.
        double x1 = along(random) * 0.1 + near(random) - w1 / 2;
        double y1 = yAxis - 10;
        double x2 = xAxis - w2 / 2;
        double y2 = along(random) * 0.2 + 15;
        // Each of the first three kinds comes up about once in 20 rounds: an x label far out, a
        // NaN y label, or an x label at −∞.
        switch (kind(random)) {
            case 0:
                // Near 2e15 neighbouring doubles are 0.25 apart, so these far labels keep distinct
                // positions and can still overlap each other.
                x1 = 2e15 + near(random);  // far out, beside another far one
                break;
            case 1:
                y2 = kNaN;
                break;
            case 2:
                // |−∞ − p.x| is ∞, never below a width, and against another −∞ label it is NaN, so
                // these labels are never pushed.
                x1 = -kInf;
                break;
            default:
                break;
        }
        double gridY1 = y1;
        double gridY2 = y2;
        placed.MovePast(x1, gridY1, x2, gridY2, h);
        plainMovePast(plain, x1, y1, x2, y2, h);
        // The grid's result and the plain loop's must be equal bit for bit, or both NaN, since a
        // NaN position stays NaN.
        QVERIFY2(gridY1 == y1 || (std::isnan(gridY1) && std::isnan(y1)),
                 qPrintable(QString::number(i)));
        QVERIFY2(gridY2 == y2 || (std::isnan(gridY2) && std::isnan(y2)),
                 qPrintable(QString::number(i)));
        // Counts the rounds in which the x label was pushed at all.
        moves += (y1 != yAxis - 10);
        // The pushed positions, not the starting ones, are added, so later labels are tested
        // against where these ended up.
        placed.Add(QStringLiteral("x"), x1, y1, w1);
        plain.push_back(PlainLabel{x1, y1, w1});
        placed.Add(QStringLiteral("y"), x2, y2, w2);
        plain.push_back(PlainLabel{x2, y2, w2});
    }
    QVERIFY(moves > 500);  // the case is crowded enough to test the moves
}

VEKTRANO_TEST_MAIN(ForcePolygonGeometryTest)
#include "test_force_polygon_geometry.moc"
