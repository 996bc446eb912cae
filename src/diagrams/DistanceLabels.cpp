// The distance labels of the force polygon: see DistanceLabels.h.
#include "diagrams/DistanceLabels.h"

#include <cmath>

#include "app/Formatting.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/ForcePolygonLayout.h"
#include "diagrams/PlacedLabels.h"
#include "platform/drawing/Graphics.h"

QString DistanceLabelText(double pixels, double reference) {
    // E.g. 250 px at a reference of 500 px: 250 · 6 / 500 = 3, shown as 3.0 cm with one decimal.
    const double cm = (pixels * 6) / reference;
    // Zero catches a foot on the axis itself; NaN comes from 0 / 0 when both are zero.
    if (cm == 0 || std::isnan(cm)) {
        return QString();
    }
    return FormatiereMitDezimalstellen(cm, 1, true) + QStringLiteral(" cm");
}

bool LabelCanShow(double x, double y, double w, double h, double width, double height) {
    // Example: x = -150, w = 100, h = 16 gives -150 + 100 + 16 = -34 < 0, so the label lies off
    // the left edge.
    return x + w + h >= 0 && x - h <= width && y + h >= 0 && y - 2 * h <= height;
}

namespace {

// Draws a label and records it; one that cannot be placed is neither.
void drawAndRecord(Graphics& g, const QString& text, double x, double y, double width, double h,
                   PlacedLabels& placed) {
    if (text.isEmpty() || !Finite::All({x, y})) {
        return;
    }
    if (LabelCanShow(x, y, width, h, g.Width(), g.Height())) {
        Finite::DrawText(g, text, x, y);
    }
    // Recorded even when off the canvas, so the set of placed labels does not depend on the canvas
    // size.
    placed.Add(text, x, y, width);
}

}  // namespace

void DrawDistanceLabels(Graphics& g, const ChainStep& step, const PolygonLayout& layout,
                        Color rowColour, PlacedLabels& placed) {
    const QString s1 = DistanceLabelText(std::abs(step.endX - layout.axisX), layout.reference);
    const QString s2 = DistanceLabelText(std::abs(step.endY - layout.axisY), layout.reference);
    // An empty label counts 0 wide, so its x stays on the foot itself.
    const double w1 = s1.isEmpty() ? 0 : placed.WidthOf(g, s1);
    const double w2 = s2.isEmpty() ? 0 : placed.WidthOf(g, s2);
    const double h = g.TextHeight();

    const double x1 = w1 * (-0.5) + step.endX;
    double y1 = layout.axisY - 10;
    const double x2 = w2 * (-0.5) + layout.axisX;
    double y2 = step.endY + 15;
    // With both texts empty, placed is not consulted for this step.
    if (!s1.isEmpty() || !s2.isEmpty()) {
        placed.MovePast(x1, y1, x2, y2, h);
    }

    g.DrawingColor = DarkerColor(rowColour, 0.3);
    drawAndRecord(g, s1, x1, y1, w1, h, placed);
    drawAndRecord(g, s2, x2, y2, w2, h, placed);
}
