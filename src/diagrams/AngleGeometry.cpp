// Where the angle diagram puts things: its frame, the arrow tips and the labels beyond them
// (declared in AngleDiagram.h).
#include <algorithm>
#include <cmath>

#include "diagrams/AngleDiagram.h"

AngleFrame AngleFrameOf(double width, double height) {
    AngleFrame frame;
    frame.width = width;
    frame.height = height;
    frame.cx = width * 0.5;
    frame.cy = height * 0.5;
    frame.radius = 0.4 * std::min(width, height);
    return frame;
}

QPointF AngleTip(const AngleFrame& frame, double t) {
    return QPointF(frame.cx + frame.radius * std::cos(t), frame.cy - frame.radius * std::sin(t));
}

QPointF LabelBeyondTip(QPointF tip, double t, double w, double h) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double d = std::abs(c) > std::abs(s) ? w / 2 + 15 : h / 2 + 15;
    return QPointF(tip.x() - w / 2 + d * c, tip.y() - h / 2 - d * s);
}
