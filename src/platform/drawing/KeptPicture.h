// KeptPicture: the painted part of a group's picture, cut into pieces for quick redrawing.

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

class QPainter;

// The pixels a drawing group painted, as the group cache keeps them: only the painted
// part of the picture, and within it the pieces that hold painted pixels, so that drawing
// it again touches little more than those.
struct KeptPicture {
    QImage image;               // null when nothing was painted
    QPoint at;                  // where image lies in the picture it was taken from
    std::vector<QRect> pieces;  // in image coordinates, each at most kPieceRows high
    bool opaque = false;        // every pixel of image is opaque

    // The raster engine hands a copy of more than about 96 rows to its thread pool in
    // parts; waking the pool costs more than copying a piece of this height here.
    static constexpr int kPieceRows = 64;
    // Columns without a painted pixel that split a band of rows into two pieces.
    static constexpr int kPieceGap = 64;

    // What the picture holds: its painted pixels, copied; opaque ones as an image
    // without alpha, so that drawing them copies rather than blends.
    static KeptPicture of(const QImage& picture);
    // A picture every pixel of which is opaque, taken as it is.
    static KeptPicture ofOpaque(const QImage& picture);
    // The smallest rectangle that holds every painted pixel of the picture.
    static QRect paintedRect(const QImage& picture);

    // Draws the pieces with the image's top left corner at `topLeft` in the painter's
    // current coordinates.
    void drawOn(QPainter& painter, const QPointF& topLeft) const;
};
