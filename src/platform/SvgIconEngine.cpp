/*
 * Turns SVG source into icon pixels on demand, parsing the source anew on each paint.
 */
#include "platform/SvgIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <utility>

SvgIconEngine::SvgIconEngine(QByteArray svg) : svg_(std::move(svg)) {}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    QSvgRenderer renderer(svg_);
    // A source that does not parse draws nothing and leaves the painter untouched.
    if (!renderer.isValid()) {
        return;
    }
    painter->save();
    if (mode == QIcon::Disabled) {
        painter->setOpacity(0.35);
    }
    // Keep the drawing's proportions, centred in the rectangle.
    QSizeF size = renderer.defaultSize();
    // A 48×24 drawing in a 32×32 rectangle scales to 32×16 and is centred, leaving 8 pixels above
    // and 8 below.
    size.scale(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect).center());
    renderer.render(painter, target);
    painter->restore();
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // An empty size gives a null pixmap rather than an image with nothing in it.
    if (size.isEmpty()) {
        return QPixmap();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    return QPixmap::fromImage(std::move(image));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    // Every size asked for is reported as available, since the drawing scales to any size.
    return size;
}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(svg_);
}

QString SvgIconEngine::key() const {
    return QStringLiteral("VektranoSvg");
}
