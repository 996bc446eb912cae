// The drawing calls for finite shapes only: see FiniteDrawing.h.
#include "diagrams/FiniteDrawing.h"

#include <cmath>

#include "platform/drawing/Graphics.h"

namespace Finite {

bool All(std::initializer_list<double> values) {
    for (double v : values) {
        // std::isfinite rejects NaN and both infinities; an empty list passes.
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

void DrawLine(Graphics& g, double x1, double y1, double x2, double y2) {
    // A skipped line is simply absent; the caller is not told, so later shapes still draw.
    if (All({x1, y1, x2, y2})) {
        g.DrawLine(x1, y1, x2, y2);
    }
}

void FillRectangle(Graphics& g, double x, double y, double w, double h) {
    // Sizes are checked like coordinates; a negative but finite size still passes.
    if (All({x, y, w, h})) {
        g.FillRectangle(x, y, w, h);
    }
}

void DrawOval(Graphics& g, double x, double y, double w, double h) {
    if (All({x, y, w, h})) {
        g.DrawOval(x, y, w, h);
    }
}

void FillOval(Graphics& g, double x, double y, double w, double h) {
    if (All({x, y, w, h})) {
        g.FillOval(x, y, w, h);
    }
}

void DrawRoundRectangle(Graphics& g, double x, double y, double w, double h, double arcWidth,
                        double arcHeight) {
    // The arc sizes count too, so a non-finite corner radius drops the whole box.
    if (All({x, y, w, h, arcWidth, arcHeight})) {
        g.DrawRoundRectangle(x, y, w, h, arcWidth, arcHeight);
    }
}

void FillRoundRectangle(Graphics& g, double x, double y, double w, double h, double arcWidth,
                        double arcHeight) {
    if (All({x, y, w, h, arcWidth, arcHeight})) {
        g.FillRoundRectangle(x, y, w, h, arcWidth, arcHeight);
    }
}

void DrawText(Graphics& g, const QString& text, double x, double y) {
    // Only the position is checked; the text itself is passed as given.
    if (All({x, y})) {
        g.DrawText(text, x, y);
    }
}

}  // namespace Finite
