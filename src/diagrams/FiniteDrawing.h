// Drawing calls for the diagrams that skip every shape with a coordinate that is not finite.
#pragma once

#include <QString>
#include <initializer_list>

class Graphics;

// The drawing calls of the diagrams, each left out when one of its coordinates or sizes
// is not a finite number. An angle that reads as infinity gives not-a-number sines, and a
// huge force an infinite length: such a shape is skipped, and the rest of the diagram,
// the resultant and the results box are drawn as usual.
namespace Finite {

bool All(std::initializer_list<double> values);

void DrawLine(Graphics& g, double x1, double y1, double x2, double y2);
void FillRectangle(Graphics& g, double x, double y, double w, double h);
void DrawOval(Graphics& g, double x, double y, double w, double h);
void FillOval(Graphics& g, double x, double y, double w, double h);
void DrawRoundRectangle(Graphics& g, double x, double y, double w, double h, double arcWidth,
                        double arcHeight);
void FillRoundRectangle(Graphics& g, double x, double y, double w, double h, double arcWidth,
                        double arcHeight);
// Text with its left edge at x and its baseline at y, unwrapped.
void DrawText(Graphics& g, const QString& text, double x, double y);

}  // namespace Finite
