// Rendering SVG icons: see SvgIconEngine.h.

#include "platform/drawing/SvgIconEngine.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

// More sizes than a toolbar ever asks for; beyond them the oldest renderings go.
constexpr qsizetype maxCachedRenderings = 16;

}  // namespace

SvgIconEngine::SvgIconEngine(QByteArray svg)
    : svg_(std::move(svg)), renderer_(std::make_shared<QSvgRenderer>(svg_)) {}

// An invalid drawing paints nothing, so an icon made from broken source stays blank.
void SvgIconEngine::render(QPainter* painter, const QRectF& rect, QIcon::Mode mode) {
    if (!renderer_->isValid()) {
        return;
    }
    // save and restore keep the opacity change from reaching the caller's painter.
    painter->save();
    if (mode == QIcon::Disabled) {
        painter->setOpacity(0.35);
    }
    // Keep the drawing's proportions, centred in the rectangle.
    QSizeF size = renderer_->defaultSize();
    // A 100x50 drawing asked into a 32x32 rectangle scales to 32x16, and centring puts it 8 pixels
    // from the top and bottom.
    size.scale(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(rect.center());
    renderer_->render(painter, target);
    painter->restore();
}

QPixmap SvgIconEngine::rendered(const QSize& size, QIcon::Mode mode) {
    // The key holds the pixel size and mode, for example "32x32/0"; the icon state plays no part,
    // so on and off share renderings.
    const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
    if (const auto found = cache_.constFind(key); found != cache_.constEnd()) {
        return *found;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), mode);
    }
    // When 16 renderings are kept, all of them are dropped at once before the new one is added.
    if (cache_.size() >= maxCachedRenderings) {
        cache_.clear();
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    cache_.insert(key, pixmap);
    return pixmap;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    if (rect.isEmpty()) {
        return;
    }
    // Renders at device pixels: a 16x16 rect at ratio 1.5 asks for 24x24. drawPixmap then fits
    // that pixmap into the logical rect.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(rect.width() * ratio)),
                       static_cast<int>(std::ceil(rect.height() * ratio)));
    painter->drawPixmap(rect, rendered(pixels, mode));
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (size.isEmpty()) {
        return QPixmap();
    }
    return rendered(size, mode);
}

// Any size can be rendered, so the size asked for is always the size given.
QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size;
}

// The clone parses the source again and starts with no kept renderings.
QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(svg_);
}

QString SvgIconEngine::key() const {
    return QStringLiteral("VektranoSvg");
}
