// The force polygon: the main window's ZeichneKraeftePlan draws the chain of forces, axes,
// projection lines, distance labels and the resultant (class in Vektrano.h).
#include <algorithm>
#include <vector>

#include "app/Vektrano.h"
#include "diagrams/DiagramForces.h"
#include "diagrams/DistanceLabels.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/ForcePolygonLayout.h"
#include "diagrams/PlacedLabels.h"
#include "diagrams/ProjectionLines.h"
#include "platform/drawing/Graphics.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

constexpr Color kAxisGrey = Color::RGB(128, 128, 128);
constexpr Color kProjectionGrey = Color::RGB(128, 128, 128, 128);
constexpr Color kFirstForce = Color::RGB(255, 0, 0);
constexpr Color kOtherForce = Color::RGB(0, 0, 0);
constexpr Color kResultant = Color::RGB(0, 0, 255);

// A chain of many forces runs mostly outside the canvas. A shape whose box, widened by
// `reach`, lies wholly off the canvas is not handed to the context: it could not show.
bool meetsCanvas(const Graphics& g, double x1, double y1, double x2, double y2, double reach) {
    return std::max(x1, x2) + reach >= 0 && std::min(x1, x2) - reach <= g.Width() &&
           std::max(y1, y2) + reach >= 0 && std::min(y1, y2) - reach <= g.Height();
}

// A dot of diameter 5 centred on (x, y).
void fillDot(Graphics& g, double x, double y) {
    if (meetsCanvas(g, x, y, x, y, 4)) {
        Finite::FillOval(g, x - 2.5, y - 2.5, 5, 5);
    }
}

// An arrow of the polygon; one wholly off the canvas leaves the context as drawing it would.
void drawArrow(Vektrano& window, Graphics& g, double x1, double y1, double x2, double y2) {
    if (meetsCanvas(g, x1, y1, x2, y2, 18)) {
        window.DrawArrow(g, x1, y1, x2, y2, -15, 20);
        return;
    }
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;
    g.PenSize = 1;
}

// The dashed lines from a force's end point straight to the two axes: the vertical one
// first, then the horizontal one, each as the pieces of it that meet the canvas.
void drawProjectionLines(Graphics& g, const ChainStep& step, const PolygonLayout& layout) {
    g.LineDash = {6, 3};
    g.DrawingColor = kProjectionGrey;
    if (Projection::LineVisible(step.endX, g.Width())) {
        Projection::ForEachVisiblePiece(layout.axisY, step.endY, g.Height(), [&](double v) {
            Finite::DrawLine(g, step.endX, v, step.endX, v + Projection::kPiece);
        });
    }
    if (Projection::LineVisible(step.endY, g.Height())) {
        Projection::ForEachVisiblePiece(layout.axisX, step.endX, g.Width(), [&](double h) {
            Finite::DrawLine(g, h, step.endY, h + Projection::kPiece, step.endY);
        });
    }
    g.LineDash.clear();
}

}  // namespace

// The forces laid head to tail from the axis point in walk order, beginning at the
// selected row, each with its dashed projections onto the two grey axes and the
// distances of their feet in cm, and the blue resultant from the axis point.
void Vektrano::ZeichneKraeftePlan(Graphics& g) {
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;
    g.FontSize = static_cast<float>(SchriftGroesse);

    const DesktopListBox& list = *ListBox1();
    const int rows = list.RowCount();
    std::vector<PolygonForce> forces;
    std::vector<Color> colours;
    forces.reserve(static_cast<std::size_t>(rows));
    colours.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const DiagramForce force = ReadDiagramForce(list, row);
        forces.push_back(PolygonForce{force.force, force.angle});
        colours.push_back(force.colour);
    }

    PolygonView view;
    view.width = g.Width();
    view.height = g.Height();
    view.zoom = Zoom;
    view.offsetX = OffsetX;
    view.offsetY = OffsetY;
    view.pi = PI;
    view.selectedRow = list.SelectedRowIndex();
    const PolygonLayout layout = LayOutForcePolygon(forces, view);

    g.DrawingColor = kAxisGrey;
    Finite::DrawLine(g, 0, layout.axisY, view.width, layout.axisY);
    Finite::DrawLine(g, layout.axisX, 0, layout.axisX, view.height);

    PlacedLabels placed;
    const std::vector<ChainStep> chain = WalkForceChain(forces, view, layout);
    for (std::size_t j = 0; j < chain.size(); ++j) {
        const ChainStep& step = chain[j];
        g.DrawingColor = j == 0 ? kFirstForce : kOtherForce;
        fillDot(g, step.startX, step.startY);
        drawArrow(*this, g, step.startX, step.startY, step.endX, step.endY);
        drawProjectionLines(g, step, layout);
        DrawDistanceLabels(g, step, layout, colours[static_cast<std::size_t>(step.row)], placed);
        fillDot(g, step.endX, layout.axisY);
        fillDot(g, layout.axisX, step.endY);
    }

    if (ResultierendeKraft > 0) {
        g.DrawingColor = kResultant;
        const QPointF tip = ResultantTip(layout, ResultierendeKraft, ResultierenderWinkel, PI);
        drawArrow(*this, g, layout.axisX, layout.axisY, tip.x(), tip.y());
    }
}
