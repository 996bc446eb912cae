// Taking and drawing kept pictures: see KeptPicture.h.

#include "platform/drawing/KeptPicture.h"

#include <QPainter>
#include <algorithm>

namespace {

bool painted(QRgb pixel) {
    return qAlpha(pixel) != 0;
}

// Splits the columns of rows [top, bottom) that hold a painted pixel into pieces,
// leaving out runs of at least kPieceGap empty columns.
void addPieces(const QImage& image, int top, int bottom, std::vector<QRect>& pieces) {
    // Marks each column that holds a painted pixel anywhere in the band; a band with none adds no
    // piece.
    std::vector<bool> used(static_cast<std::size_t>(image.width()), false);
    bool any = false;
    for (int y = top; y < bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (painted(line[x])) {
                used[static_cast<std::size_t>(x)] = true;
                any = true;
            }
        }
    }
    if (!any) {
        return;
    }
    // Each piece starts at a used column and runs until kPieceGap columns pass without one. With
    // used columns 0–9 and 80–90 of a 100-wide band, the scan stops at x = 73 and gives pieces 0–9
    // and 80–90; with 0–9 and 50–60 the gap never reaches 64, so one piece 0–60.
    int x = 0;
    while (x < image.width()) {
        while (x < image.width() && !used[static_cast<std::size_t>(x)]) {
            ++x;
        }
        if (x == image.width()) {
            break;
        }
        const int left = x;
        int right = x;  // the last used column so far
        while (x < image.width() && x - right < KeptPicture::kPieceGap) {
            if (used[static_cast<std::size_t>(x)]) {
                right = x;
            }
            ++x;
        }
        // QRect built from two points is inclusive, hence bottom - 1 and right rather than the
        // column after it.
        pieces.emplace_back(QPoint(left, top), QPoint(right, bottom - 1));
    }
}

bool allOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// The starting values let the first painted row set every bound; top staying negative means no
// pixel was painted.
QRect KeptPicture::paintedRect(const QImage& picture) {
    int left = picture.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int first = 0;
        while (first < picture.width() && !painted(line[first])) {
            ++first;
        }
        if (first == picture.width()) {
            continue;
        }
        int last = picture.width() - 1;
        // Needs no bound check: this row has a painted pixel at `first`.
        while (!painted(line[last])) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

KeptPicture KeptPicture::of(const QImage& picture) {
    KeptPicture kept;
    const QRect painted = paintedRect(picture);
    // Nothing painted leaves the default picture: null image, no pieces, nothing drawn.
    if (painted.isEmpty()) {
        return kept;
    }
    QImage image = picture.copy(painted);
    if (allOpaque(image)) {
        kept = ofOpaque(image.convertToFormat(QImage::Format_RGB32));
    } else {
        kept.image = image;
        // Bands of kPieceRows rows: a 150-row image gives bands starting at 0, 64 and 128, the
        // last 22 rows high.
        for (int top = 0; top < image.height(); top += kPieceRows) {
            addPieces(image, top, std::min(top + kPieceRows, image.height()), kept.pieces);
        }
    }
    // Set after ofOpaque, which leaves `at` at the origin.
    kept.at = painted.topLeft();
    return kept;
}

KeptPicture KeptPicture::ofOpaque(const QImage& picture) {
    KeptPicture kept;
    kept.image = picture;
    kept.opaque = true;
    for (int top = 0; top < picture.height(); top += kPieceRows) {
        kept.pieces.emplace_back(0, top, picture.width(),
                                 std::min(kPieceRows, picture.height() - top));
    }
    return kept;
}

void KeptPicture::drawOn(QPainter& painter, const QPointF& topLeft) const {
    for (const QRect& piece : pieces) {
        // Each piece is drawn from the same place in the image, offset from topLeft.
        painter.drawImage(topLeft + QPointF(piece.topLeft()), image, QRectF(piece));
    }
}
