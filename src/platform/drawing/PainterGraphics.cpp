// PainterGraphics' drawing calls, fonts and texts (class in PainterGraphics.h; groups in
// PainterGroups.cpp).

#include "platform/drawing/PainterGraphics.h"

#include <QTextLayout>
#include <QVarLengthArray>
#include <cmath>

#include "platform/drawing/GroupCache.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/TextCache.h"

namespace {

// Whether the text has no control characters or separators that a layout could treat
// other than drawText does.
bool oneLine(const QString& text) {
    for (QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            return false;
        }
    }
    return true;
}

bool finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Texts starting this far from the origin are left to drawText: the painter's fixed-point
// positions would not hold them.
constexpr double kRunLimit = 1e6;

// The painter keeps glyph positions in 64ths of a pixel, cut toward zero. drawText cuts a
// text's start so before it maps it to the device. Unturned, it cuts the mapped start once
// more and puts the glyphs at their advances from it; turned, it maps each glyph's place and
// cuts that. The glyphs of a run are each mapped from the start they are given and cut in
// the device, so the runs start here.
double painterStart(double x) {
    return std::trunc(x * 64) / 64;
}

// Whether runs started at `start` (a painterStart) land on drawText's pixels under the
// device transformation t. Unturned, drawText's glyphs share the cut of the start while the
// runs' glyphs are cut each on their own: the same where the start is not left of the
// device's origin (both cut down) or is a whole number of 64ths (nothing to cut). A start
// left of the origin between 64ths comes only from a translation by a fraction of a 64th.
bool runsLandAsDrawText(const QTransform& t, double start) {
    if (t.type() > QTransform::TxTranslate) {
        return true;
    }
    const double device = t.dx() + start;
    return device >= 0 || std::trunc(device * 64) == device * 64;
}

}  // namespace

PainterGraphics::PainterGraphics(QPainter& painter, double width, double height, QFont font)
    : painter_(painter),
      width_(width),
      height_(height),
      font_(std::move(font)),
      dpi_(painter.device()->logicalDpiY()) {
    // With a clip rectangle of its own the raster engine writes thin antialiased lines
    // straight into the pixels instead of handing each pixel to the clipping blender: the
    // same pixels, several times faster. Nothing outside the context is visible anyway.
    if (!painter_.hasClipping()) {
        painter_.setClipRect(QRectF(0, 0, width_, height_));
        ownClip_ = true;
    }
}

PainterGraphics::~PainterGraphics() {
    if (painter_.isActive()) {
        flushPending();
    }
    if (ownClip_ && painter_.isActive()) {
        painter_.setClipping(false);
    }
}

QFontMetricsF PainterGraphics::metrics(const QFont& font) const {
    return QFontMetricsF(font, painter_.device());
}

int PainterGraphics::fontId(const QFont& font) const {
    TextCache& cache = TextCache::instance();
    const Qt::LayoutDirection direction = painter_.layoutDirection();
    if (!idFont_ || !(*idFont_ == font) || fontEpoch_ != cache.epoch() ||
        idDirection_ != direction) {
        fontId_ = cache.fontId(font, dpi_, direction);
        idDirection_ = direction;
        fontEpoch_ = cache.epoch();
        idFont_ = font;
    }
    return fontId_;
}

double PainterGraphics::measureText(const QFont& font, const QFontMetricsF& fontMetrics,
                                    const QString& text) const {
    const int id = fontId(font);
    TextCache::Entry& entry = TextCache::instance().entry(id, text);
    if (!entry.width) {
        entry.width = fontMetrics.horizontalAdvance(text);
    }
    return *entry.width;
}

const QList<QGlyphRun>* PainterGraphics::glyphRuns(const QFont& font, const QString& text) {
    const int id = fontId(font);
    TextCache::Entry& entry = TextCache::instance().entry(id, text);
    // A text drawn once is drawn as it is; laying it out for the cache costs more than
    // drawing it.
    if (entry.drawn < 2) {
        ++entry.drawn;
        if (entry.drawn < 2) {
            return nullptr;
        }
        entry.glyphRuns = oneLine(text) ? layOut(font, text) : std::nullopt;
    }
    return entry.glyphRuns ? &*entry.glyphRuns : nullptr;
}

std::optional<QList<QGlyphRun>> PainterGraphics::layOut(const QFont& font,
                                                        const QString& text) const {
    QTextLayout layout(text, font, painter_.device());
    QTextOption option;
    option.setTextDirection(painter_.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();  // lays the whole text out on that line
    if (layout.lineCount() != 1 || layout.lineAt(0).textLength() != text.size()) {
        return std::nullopt;
    }
    QTextLine line = layout.lineAt(0);
    line.setPosition(QPointF(0, -line.ascent()));
    return layout.glyphRuns();
}

void PainterGraphics::applyRenderHints() {
    painter_.setRenderHint(QPainter::Antialiasing, AntiAliased);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, AntiAliased && AntiAliasMode >= 2);
}

double PainterGraphics::beginStroke() {
    applyRenderHints();
    QPen pen(DrawingColor.toQColor());
    const double width = PenSize > 0 ? PenSize : 1.0;
    pen.setWidthF(width);
    switch (LineCap) {
        case LineCapType::Round:
            pen.setCapStyle(Qt::RoundCap);
            break;
        case LineCapType::Square:
            pen.setCapStyle(Qt::SquareCap);
            break;
        case LineCapType::Butt:
            pen.setCapStyle(Qt::FlatCap);
            break;
    }
    pen.setJoinStyle(Qt::MiterJoin);
    if (!LineDash.empty()) {
        // Qt counts dash lengths in pen widths.
        QList<qreal> pattern;
        for (double d : LineDash) {
            pattern.append(std::max(d, 0.0) / width);
        }
        if (pattern.size() % 2 == 1) {
            pattern.append(pattern.back());
        }
        pen.setDashPattern(pattern);
    }
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const double rounded = std::round(width);
    const bool oddWholeWidth = rounded == width && static_cast<long long>(rounded) % 2 == 1;
    return oddWholeWidth ? 0.5 : 0.0;
}

void PainterGraphics::beginFill() {
    applyRenderHints();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(DrawingColor.toQColor());
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    flushPending();
    if (!finite({x1, y1, x2, y2})) {
        return;
    }
    const double o = beginStroke();
    if (o != 0 && LineCap == LineCapType::Butt && (x1 == x2 || y1 == y2)) {
        // A thin line along a pixel row or column covers both of its end pixels.
        QPen pen = painter_.pen();
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
    }
    painter_.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

void PainterGraphics::DrawRectangle(double x, double y, double w, double h) {
    flushPending();
    if (!finite({x, y, w, h})) {
        return;
    }
    const double o = beginStroke();
    painter_.drawRect(QRectF(x + o, y + o, w - 2 * o, h - 2 * o));
}

void PainterGraphics::FillRectangle(double x, double y, double w, double h) {
    flushPending();
    if (!finite({x, y, w, h})) {
        return;
    }
    beginFill();
    painter_.drawRect(QRectF(x, y, w, h));
}

void PainterGraphics::DrawRoundRectangle(double x, double y, double w, double h, double arcWidth,
                                         double arcHeight) {
    flushPending();
    if (!finite({x, y, w, h, arcWidth, arcHeight})) {
        return;
    }
    const double o = beginStroke();
    painter_.drawRoundedRect(QRectF(x + o, y + o, w - 2 * o, h - 2 * o), arcWidth / 2,
                             arcHeight / 2, Qt::AbsoluteSize);
}

void PainterGraphics::FillRoundRectangle(double x, double y, double w, double h, double arcWidth,
                                         double arcHeight) {
    flushPending();
    if (!finite({x, y, w, h, arcWidth, arcHeight})) {
        return;
    }
    beginFill();
    painter_.drawRoundedRect(QRectF(x, y, w, h), arcWidth / 2, arcHeight / 2, Qt::AbsoluteSize);
}

void PainterGraphics::DrawOval(double x, double y, double w, double h) {
    flushPending();
    if (!finite({x, y, w, h})) {
        return;
    }
    const double o = beginStroke();
    painter_.drawEllipse(QRectF(x + o, y + o, w - 2 * o, h - 2 * o));
}

void PainterGraphics::FillOval(double x, double y, double w, double h) {
    flushPending();
    if (!finite({x, y, w, h})) {
        return;
    }
    beginFill();
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterGraphics::DrawPath(const GraphicsPath& path) {
    flushPending();
    if (!path.IsFinite()) {
        return;
    }
    beginStroke();
    painter_.drawPath(path.path());
}

void PainterGraphics::FillPath(const GraphicsPath& path) {
    flushPending();
    if (!path.IsFinite()) {
        return;
    }
    // One outline of straight sides fills as a polygon: the same pixels, found faster.
    const QPainterPath& p = path.path();
    const int count = p.elementCount();
    QVarLengthArray<QPointF, 16> corners;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = p.elementAt(i);
        if (e.type != (i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement)) {
            beginFill();
            painter_.drawPath(p);
            return;
        }
        corners.append(QPointF(e.x, e.y));
    }
    beginFill();
    painter_.drawPolygon(corners.constData(), static_cast<int>(corners.size()), p.fillRule());
}

void PainterGraphics::ClearRectangle(double x, double y, double w, double h) {
    flushPending();
    if (!finite({x, y, w, h})) {
        return;
    }
    const QPainter::CompositionMode mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.fillRect(QRectF(x, y, w, h), Qt::transparent);
    painter_.setCompositionMode(mode);
}

void PainterGraphics::DrawPicture(const Picture& picture, double x, double y) {
    flushPending();
    if (!finite({x, y})) {
        return;
    }
    applyRenderHints();
    painter_.drawImage(QPointF(x, y), picture.image());
}

void PainterGraphics::DrawText(const QString& text, double x, double y, double wrapWidth) {
    flushPending();
    if (!finite({x, y, wrapWidth})) {
        return;
    }
    applyRenderHints();
    const QFont font = CurrentFont();
    if (!painterFont_ || !(*painterFont_ == font)) {
        painter_.setFont(font);
        painterFont_ = font;
    }
    painter_.setPen(DrawingColor.toQColor());
    if (wrapWidth <= 0) {
        // The laid-out glyphs give the same pixels as drawText without laying the text out
        // again, also turned, wherever runsLandAsDrawText; scaled and right-to-left painters
        // keep drawText.
        const QTransform t = painter_.deviceTransform();
        const bool unscaled = t.type() <= QTransform::TxTranslate ||
                              (t.type() == QTransform::TxRotate &&
                               std::abs(t.m11() * t.m22() - t.m12() * t.m21() - 1) < 1e-12 &&
                               std::abs(t.m11() * t.m11() + t.m12() * t.m12() - 1) < 1e-12);
        const QPointF start(painterStart(x), y);
        const QList<QGlyphRun>* runs = unscaled && painter_.layoutDirection() != Qt::RightToLeft &&
                                               std::abs(x) < kRunLimit &&
                                               runsLandAsDrawText(t, start.x())
                                           ? glyphRuns(font, text)
                                           : nullptr;
        if (runs == nullptr) {
            painter_.drawText(QPointF(x, y), text);
            return;
        }
        for (const QGlyphRun& run : *runs) {
            painter_.drawGlyphRun(start, run);
        }
        return;
    }
    // Break into lines no wider than wrapWidth; the first baseline is at y.
    QTextLayout layout(text, font, painter_.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QFontMetricsF fm = metrics(font);
    double top = y - fm.ascent();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition(QPointF(0, top - y + fm.ascent()));
        top += line.height();
    }
    layout.endLayout();
    layout.draw(&painter_, QPointF(x, y - fm.ascent()));
}

void PainterGraphics::Translate(double dx, double dy) {
    if (!finite({dx, dy})) {
        return;
    }
    painter_.translate(dx, dy);
}

void PainterGraphics::Rotate(double radians) {
    if (!finite({radians})) {
        return;
    }
    painter_.rotate(radians * 180.0 / M_PI);
}
