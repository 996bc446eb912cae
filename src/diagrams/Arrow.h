// The arrows of both diagrams: their shape, and the drawing of shaft and head.
#pragma once

#include <QPointF>

class Graphics;

// Where an arrow's shaft ends and where its head's two corners lie.
struct ArrowShape {
    QPointF shaftEnd;
    QPointF corner1;
    QPointF corner2;
};

// The arrow from (x1, y1) to its tip (x2, y2): the shaft stops penSize short of the tip
// along the arrow's direction; the corners lie at tip - headLength * (cos, sin) of the
// direction turned by +headAngle / 2 and -headAngle / 2 (radians). The diagrams pass
// -15 and 20: each corner 15 px back from the tip, the sides at about ±33° to the shaft.
// A zero-length arrow points to the right.
ArrowShape ArrowGeometry(double x1, double y1, double x2, double y2, double headLength,
                         double headAngle, double penSize);

// Draws that arrow in the context's colour: the shaft at pen size 1.5, the head filled
// without an outline. Leaves antialiasing on (mode 2), square line caps and pen size 1.
// A shaft or head with a coordinate that is not finite is left out.
void DrawArrowShape(Graphics& g, double x1, double y1, double x2, double y2, double headLength,
                    double headAngle);
