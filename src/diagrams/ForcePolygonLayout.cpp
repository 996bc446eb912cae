// The layout of the force polygon: see ForcePolygonLayout.h.
#include "diagrams/ForcePolygonLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A bound that a measured point not a number leaves as it was.
double lower(double bound, double v) {
    return v < bound ? v : bound;
}
double upper(double bound, double v) {
    return v > bound ? v : bound;
}

double radiansOf(double degrees, double pi) {
    return degrees * (pi / 180);
}

}  // namespace

PolygonLayout LayOutForcePolygon(const std::vector<PolygonForce>& forces, const PolygonView& view) {
    PolygonLayout layout;
    layout.reference = std::min(view.width, view.height) * view.zoom;

    double largest = 0;
    for (const PolygonForce& f : forces) {
        if (f.force > largest) {
            largest = f.force;
        }
    }
    layout.largest = largest > 0 ? largest : 1;
    layout.scale = 6 / layout.largest;
    layout.startRow = view.selectedRow < 0 ? 0 : view.selectedRow;  // -1: none selected

    // The first walk only measures: each end point enters the extent shifted by the pan
    // offset, while the running point itself moves by the force vectors alone.
    const int n = static_cast<int>(forces.size());
    double x = 0;
    double y = 0;
    for (int j = 0; j < n; ++j) {
        const PolygonForce& f = forces[static_cast<std::size_t>(WalkRow(layout.startRow, j, n))];
        const double t = radiansOf(f.angle, view.pi);
        const double length = ForceLength(f.force, layout.scale, layout.reference);
        x = x + std::cos(t) * length + view.offsetX;
        layout.minX = lower(layout.minX, x);
        y = y - length * std::sin(t) + view.offsetY;
        layout.minY = lower(layout.minY, y);
        layout.maxX = upper(layout.maxX, x);
        layout.maxY = upper(layout.maxY, y);
        x = x - view.offsetX;
        y = y - view.offsetY;
    }

    layout.originX =
        view.width * 0.5 - ((layout.maxX - layout.minX) * 0.5 + layout.minX) + view.offsetX;
    layout.originY =
        view.height * 0.5 - ((layout.maxY - layout.minY) * 0.5 + layout.minY) + view.offsetY;
    layout.axisX = view.offsetX + layout.originX;
    layout.axisY = view.offsetY + layout.originY;
    return layout;
}

std::vector<ChainStep> WalkForceChain(const std::vector<PolygonForce>& forces,
                                      const PolygonView& view, const PolygonLayout& layout) {
    std::vector<ChainStep> chain;
    chain.reserve(forces.size());
    double x = layout.originX;
    double y = layout.originY;
    // The end of the walk is tested before a row is taken, so an empty table never
    // reaches the remainder by its row count.
    for (int j = 0;; ++j) {
        const int n = static_cast<int>(forces.size());
        if (j > n - 1) {
            break;
        }
        ChainStep step;
        step.row = WalkRow(layout.startRow, j, n);
        const PolygonForce& f = forces[static_cast<std::size_t>(step.row)];
        const double t = radiansOf(f.angle, view.pi);
        const double length = ForceLength(f.force, layout.scale, layout.reference);
        step.startX = x + view.offsetX;
        step.startY = y + view.offsetY;
        step.endY = (y - std::sin(t) * length) + view.offsetY;
        step.endX = (length * std::cos(t) + x) + view.offsetX;
        chain.push_back(step);
        x = step.endX - view.offsetX;
        y = step.endY - view.offsetY;
    }
    return chain;
}

QPointF ResultantTip(const PolygonLayout& layout, double resultant, double angle, double pi) {
    const double t = (pi / 180) * angle;
    const double length = layout.reference * (resultant / layout.largest);
    return QPointF(layout.axisX + std::cos(t) * length, layout.axisY - length * std::sin(t));
}
