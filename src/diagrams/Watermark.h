// The watermark text tiled over the canvas behind the diagrams.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class Graphics;

// The centres of the watermark texts on a canvas of width x height, in the system whose
// origin is the canvas centre: rows every 100 px from y = -height while y <= height, texts
// every 350 px from x = -width while x <= width, each row whose y / 100 (truncated toward
// zero) is odd shifted right by 135 px. Row by row, left to right.
std::vector<QPointF> WatermarkSpots(double width, double height);

// Tiles the text over the canvas, turned by `angle` radians about its centre, in the
// context's current colour and font. Translation and rotation are undone afterwards, and
// so is every other setting made between SaveState and RestoreState.
void DrawWatermark(Graphics& g, const QString& text, double width, double height, double angle);
