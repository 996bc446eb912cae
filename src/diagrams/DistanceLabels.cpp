#include "diagrams/DistanceLabels.h"

#include <cmath>

#include "app/Formatting.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/ForcePolygonLayout.h"
#include "platform/Graphics.h"

QString DistanceLabelText(double pixels, double reference) {
    const double cm = (pixels * 6) / reference;
    if (cm == 0 || std::isnan(cm)) {
        return QString();
    }
    return FormatiereMitDezimalstellen(cm, 1, true) + QStringLiteral(" cm");
}

void PlacedLabels::MovePast(double x1, double& y1, double x2, double& y2, double h) const {
    for (const Label& placed : labels_) {
        if (placed.width > std::abs(x1 - placed.x) && h > std::abs(y1 - placed.y)) {
            y1 = (y1 - h) - 5;
        }
        if (placed.width > std::abs(x2 - placed.x) && h > std::abs(y2 - placed.y)) {
            y2 = (y2 + h) + 5;
        }
    }
}

void PlacedLabels::Add(const QString& text, double x, double y, double width) {
    labels_.push_back(Label{x, y, width});
    texts_.append(text);
}

namespace {

// Draws a label and records it; one that cannot be placed is neither.
void drawAndRecord(Graphics& g, const QString& text, double x, double y, double width,
                   PlacedLabels& placed) {
    if (text.isEmpty() || !Finite::All({x, y})) {
        return;
    }
    Finite::DrawText(g, text, x, y);
    placed.Add(text, x, y, width);
}

}  // namespace

void DrawDistanceLabels(Graphics& g, const ChainStep& step, const PolygonLayout& layout,
                        Color rowColour, PlacedLabels& placed) {
    const QString s1 = DistanceLabelText(std::abs(step.endX - layout.axisX), layout.reference);
    const QString s2 = DistanceLabelText(std::abs(step.endY - layout.axisY), layout.reference);
    const double w1 = s1.isEmpty() ? 0 : g.StringWidth(s1);
    const double w2 = s2.isEmpty() ? 0 : g.StringWidth(s2);

    const double x1 = w1 * (-0.5) + step.endX;
    double y1 = layout.axisY - 10;
    const double x2 = w2 * (-0.5) + layout.axisX;
    double y2 = step.endY + 15;
    if (!s1.isEmpty() || !s2.isEmpty()) {
        placed.MovePast(x1, y1, x2, y2, g.TextHeight());
    }

    g.DrawingColor = DarkerColor(rowColour, 0.3);
    drawAndRecord(g, s1, x1, y1, w1, placed);
    drawAndRecord(g, s2, x2, y2, w2, placed);
}
