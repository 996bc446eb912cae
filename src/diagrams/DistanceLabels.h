#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Color.h"

class Graphics;
struct ChainStep;
struct PolygonLayout;

// The distance labels of the force polygon: beside each axis, at the foot of a force's
// projection line, how far that foot lies from the axis point, in cm of a drawing in
// which the largest force is 6 cm long.

// "12.3 cm" for a distance of `pixels` at a reference length of `reference` pixels; empty
// when the distance in cm is 0 or not a number. A distance too small to show still gets
// a label ("0.0 cm").
QString DistanceLabelText(double pixels, double reference);

// The labels drawn so far in one drawing of the polygon, in the order drawn. A new label
// that would cover one of them is moved off it: an x label up, a y label down.
class PlacedLabels {
  public:
    struct Label {
        double x;      // left edge, as drawn
        double y;      // baseline, as drawn
        double width;  // of its text in the polygon's font
    };

    // Moves the new x label at (x1, y1) and the new y label at (x2, y2) past each label
    // placed before them, from the first placed to the last: when the placed label's
    // width exceeds the distance between the left edges and the line height `h` exceeds
    // the distance between the baselines (both strictly), the x label goes up by h + 5,
    // and, tested on its own, the y label down by h + 5. A label is tested against each
    // placed one once, at its position after the earlier moves.
    void MovePast(double x1, double& y1, double x2, double& y2, double h) const;

    void Add(const QString& text, double x, double y, double width);

    const std::vector<Label>& labels() const { return labels_; }
    const QStringList& texts() const { return texts_; }

  private:
    std::vector<Label> labels_;
    QStringList texts_;
};

// The two labels of one force step, in the colour DarkerColor(row colour, 0.3), which
// stays set for the foot dots: the x label centred 10 px above the horizontal axis at the
// foot of the vertical projection line, the y label centred on the vertical axis 15 px
// below the foot of the horizontal one. Each label drawn is added to `placed`.
void DrawDistanceLabels(Graphics& g, const ChainStep& step, const PolygonLayout& layout,
                        Color rowColour, PlacedLabels& placed);
