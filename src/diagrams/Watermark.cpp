// The watermark: see Watermark.h.
#include "diagrams/Watermark.h"

#include "diagrams/FiniteDrawing.h"
#include "platform/drawing/Graphics.h"

std::vector<QPointF> WatermarkSpots(double width, double height) {
    std::vector<QPointF> spots;
    // The parity uses y / 100 truncated toward zero. With height 250, rows lie at -250, -150, -50,
    // 50, 150, 250. Only -150 and 150 give an odd index (-1 and 1) and are shifted; -50 and 50
    // both give 0.
    for (double y = -height; y <= height; y += 100) {
        const auto row = static_cast<long long>(y / 100);
        const bool shifted = (row & 1) != 0;
        for (double x = shifted ? -width + 135 : -width; x <= width; x += 350) {
            spots.emplace_back(x, y);
        }
    }
    return spots;
}

void DrawWatermark(Graphics& g, const QString& text, double width, double height, double angle) {
    // State is saved before translating and rotating, so RestoreState undoes both.
    g.SaveState();
    g.Translate(width * 0.5, height * 0.5);
    g.Rotate(angle);
    // The measures do not change within the tiling: take them once.
    const double w = g.StringWidth(text);
    const double h = g.TextHeight();
    for (const QPointF& spot : WatermarkSpots(width, height)) {
        // Each spot is the text's centre, so half the width and half the height are subtracted.
        Finite::DrawText(g, text, spot.x() - w * 0.5, spot.y() - h * 0.5);
    }
    g.RestoreState();
}
