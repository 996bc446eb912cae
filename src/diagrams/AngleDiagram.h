// The angle diagram's building blocks: frame and tip geometry, label boxes and the resultant
// (defined in AngleGeometry.cpp, AngleDiagram.cpp and AngleResultant.cpp).
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

#include "platform/base/Color.h"

class Graphics;
struct ResultantValues;

// The angle diagram's frame on a context of width x height: the centre and the radius of
// the circle on which every arrow ends.
struct AngleFrame {
    double width = 0;
    double height = 0;
    double cx = 0;
    double cy = 0;
    double radius = 0;  // 0.4 of the smaller side
};

AngleFrame AngleFrameOf(double width, double height);

// The point of the circle in direction t (radians, counter-clockwise on the screen).
QPointF AngleTip(const AngleFrame& frame, double t);

// The top-left corner of a w x h text centred beyond a tip in direction t: w / 2 + 15 px
// beyond it when |cos t| > |sin t|, else h / 2 + 15 px.
QPointF LabelBeyondTip(QPointF tip, double t, double w, double h);

// A text on a rounded box with a margin of 5 px around the w x h text rectangle whose
// top-left corner is (x, y): filled, outlined at the pen size in force, then the text.
void DrawLabelBox(Graphics& g, const QString& text, double x, double y, double w, double h,
                  Color fill, Color border, Color ink);

// The angle diagram's closing stage: the centre dot and, when there is a resultant, its
// back-extension, reference angle, arrow and label, and the schematic lever arm. Numbers
// are shown with up to `decimals` decimals.
void DrawAngleResultant(Graphics& g, const AngleFrame& frame, const ResultantValues& results,
                        std::int64_t decimals, double pi);
