// Where the force polygon's parts lie: scale, walk order, origin and the chain of forces.
#pragma once

#include <QPointF>
#include <vector>

// The geometry of the force polygon, free of any drawing: the scale, the walk order, the
// extent that the chain would take, where it starts and where the axes cross, and the
// start and end point of every force along the chain.
//
// Forces are laid head to tail in walk order, which begins at the start row and wraps
// around the table. The largest force is drawn `reference` pixels long (a 6 cm line),
// every other force in proportion, a negative one against its direction. The pan offset
// takes part three times, as the diagram has always done: in every end point that the
// measuring walk records, in the chain origin, and in every point drawn.

// A force as the polygon reads it: cell 1 and the effective angle in degrees.
struct PolygonForce {
    double force = 0;
    double angle = 0;
};

// What the layout reads besides the forces.
struct PolygonView {
    double width = 0;   // of the graphics context
    double height = 0;  // of the graphics context
    double zoom = 0.5;
    double offsetX = 0;
    double offsetY = 0;
    double pi = 3.14159265;
    int selectedRow = -1;  // -1: none selected, the walk begins at row 0
};

// The quantities fixed for one drawing of the polygon.
struct PolygonLayout {
    double reference = 0;  // Min(width, height) * zoom: the length of the largest force
    double largest = 1;    // the largest force above 0, else 1
    double scale = 6;      // 6 / largest, formed once
    int startRow = 0;
    double minX = 0;  // the extent measured by the first walk
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    double originX = 0;  // where the second walk's running point starts
    double originY = 0;
    double axisX = 0;  // origin shifted by the pan offset: where the axes cross
    double axisY = 0;
};

// One force of the chain as it is drawn.
struct ChainStep {
    int row = 0;
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
};

// The table row of walk step j in a table of n rows (j < n).
inline int WalkRow(int startRow, int j, int n) {
    return (startRow + j) % n;
}

// The drawn length of a force, signed: force * scale * reference / 6, from the left.
inline double ForceLength(double force, double scale, double reference) {
    return force * scale * reference / 6;
}

// Scale, start row, extent, chain origin and axis point of the forces in table order.
PolygonLayout LayOutForcePolygon(const std::vector<PolygonForce>& forces, const PolygonView& view);

// The chain in walk order: the first force starts at the axis point, each later one at
// the end of the one before.
std::vector<ChainStep> WalkForceChain(const std::vector<PolygonForce>& forces,
                                      const PolygonView& view, const PolygonLayout& layout);

// The tip of the resultant arrow, which starts at the axis point: `resultant` kN in the
// direction `angle` degrees, scaled like the forces.
QPointF ResultantTip(const PolygonLayout& layout, double resultant, double angle, double pi);
