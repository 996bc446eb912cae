// The arrows: see Arrow.h; also the main window's DrawArrow, which draws one.
#include "diagrams/Arrow.h"

#include <cmath>

#include "app/Vektrano.h"
#include "diagrams/FiniteDrawing.h"
#include "platform/drawing/Graphics.h"

ArrowShape ArrowGeometry(double x1, double y1, double x2, double y2, double headLength,
                         double headAngle, double penSize) {
    // atan2(0, 0) is 0, so a zero-length arrow gets direction 0.
    const double theta = std::atan2(y2 - y1, x2 - x1);
    // With headAngle 20, half is 10 rad; headLength -15 adds a half turn, and 10 − 3π ≈ 0.575 rad
    // ≈ 33°.
    const double half = headAngle * 0.5;
    ArrowShape shape;
    // At pen size 1.5 the shaft's square end stays short of the head's point.
    shape.shaftEnd = QPointF(x2 - penSize * std::cos(theta), y2 - penSize * std::sin(theta));
    shape.corner1 =
        QPointF(x2 - headLength * std::cos(theta + half), y2 - headLength * std::sin(theta + half));
    shape.corner2 =
        QPointF(x2 - headLength * std::cos(theta - half), y2 - headLength * std::sin(theta - half));
    return shape;
}

void DrawArrowShape(Graphics& g, double x1, double y1, double x2, double y2, double headLength,
                    double headAngle) {
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;
    g.PenSize = 1.5;
    // PenSize is set first because ArrowGeometry reads it.
    const ArrowShape shape = ArrowGeometry(x1, y1, x2, y2, headLength, headAngle, g.PenSize);
    Finite::DrawLine(g, x1, y1, shape.shaftEnd.x(), shape.shaftEnd.y());
    // Finite::DrawLine checks the shaft itself; the filled head has no wrapper, so its points are
    // tested here.
    if (Finite::All(
            {x2, y2, shape.corner1.x(), shape.corner1.y(), shape.corner2.x(), shape.corner2.y()})) {
        GraphicsPath head;
        head.MoveToPoint(x2, y2);
        head.AddLineToPoint(shape.corner1.x(), shape.corner1.y());
        head.AddLineToPoint(shape.corner2.x(), shape.corner2.y());
        head.AddLineToPoint(x2, y2);
        g.FillPath(head);
    }
    g.PenSize = 1;
}

void Vektrano::DrawArrow(Graphics& g, double startX, double startY, double tipX, double tipY,
                         double headLength, double headAngle) {
    // Forwards unchanged, so arrows drawn through the window match those drawn directly.
    DrawArrowShape(g, startX, startY, tipX, tipY, headLength, headAngle);
}
