// The force polygon's cm labels that tell how far each projection foot lies from the axes.
#pragma once

#include <QString>

#include "platform/base/Color.h"

class Graphics;
class PlacedLabels;
struct ChainStep;
struct PolygonLayout;

// The distance labels of the force polygon: beside each axis, at the foot of a force's
// projection line, how far that foot lies from the axis point, in cm of a drawing in
// which the largest force is 6 cm long.

// "12.3 cm" for a distance of `pixels` at a reference length of `reference` pixels; empty
// when the distance in cm is 0 or not a number. A distance too small to show still gets
// a label ("0.0 cm").
QString DistanceLabelText(double pixels, double reference);

// True when a text drawn with its left edge at x and its baseline at y, w wide in a font
// whose lines are h high, can show on a canvas of width x height: the text's box, widened
// by a line height on every side, meets the canvas.
bool LabelCanShow(double x, double y, double w, double h, double width, double height);

// The two labels of one force step, in the colour DarkerColor(row colour, 0.3), which
// stays set for the foot dots: the x label centred 10 px above the horizontal axis at the
// foot of the vertical projection line, the y label centred on the vertical axis 15 px
// below the foot of the horizontal one. Each label drawn is added to `placed`; one that
// lies wholly off the canvas is placed without handing it to the context.
void DrawDistanceLabels(Graphics& g, const ChainStep& step, const PolygonLayout& layout,
                        Color rowColour, PlacedLabels& placed);
