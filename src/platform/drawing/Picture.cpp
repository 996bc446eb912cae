// Offscreen and resource pictures: see Picture.h.

#include "platform/drawing/Picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/base/Services.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/SvgIconEngine.h"

// A size below 1 is raised to 1, so Picture(0, 0) still makes a 1x1 image. The image is filled
// transparent because a new QImage's pixels hold no set value.
Picture::Picture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

// graphics_ goes first because a PainterGraphics may still draw a pending opaque picture when it
// is destroyed, and that needs the painter to be active; only then is the painter ended.
Picture::~Picture() {
    graphics_.reset();
    if (painter_) {
        painter_->end();
    }
}

// A set openPicture service takes the place of LoadResource entirely, including whether nothing
// comes back.
std::shared_ptr<Picture> Picture::Open(const QString& resourceName) {
    if (const auto& open = Services().openPicture) {
        return open(resourceName);
    }
    return LoadResource(resourceName);
}

std::shared_ptr<Picture> Picture::LoadResource(const QString& resourceName) {
    if (resourceName.isEmpty()) {
        return nullptr;
    }
    QFile file(QStringLiteral(":/") + resourceName);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QByteArray data = file.readAll();
    // SVG is tried first; FromSvg gives up at once on data that does not begin with '<', so bitmap
    // files fall through to QImage.
    if (std::shared_ptr<Picture> vector = FromSvg(data)) {
        return vector;
    }
    QImage image;
    if (!image.loadFromData(data) || image.isNull()) {
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(image));
}

std::shared_ptr<Picture> Picture::FromSvg(const QByteArray& svg) {
    // Leading whitespace is trimmed, so SVG source indented or starting with a newline is still
    // accepted.
    if (!svg.trimmed().startsWith('<')) {
        return nullptr;
    }
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        return nullptr;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    auto picture = std::make_shared<Picture>(std::move(image));
    // Keeping the source makes IsVector true, which sends ToIcon to SvgIconEngine.
    picture->svg_ = svg;
    return picture;
}

// The painter is opened on image_ at the first call and stays active until the picture is
// destroyed; every later call returns the same Graphics, with any state set on it.
Graphics& Picture::graphics() {
    if (!graphics_) {
        painter_ = std::make_unique<QPainter>(&image_);
        graphics_ = std::make_unique<PainterGraphics>(*painter_, image_.width(), image_.height(),
                                                      QGuiApplication::font());
    }
    return *graphics_;
}

const QImage& Picture::image() const {
    return image_;
}

QIcon Picture::ToIcon() const {
    if (IsVector()) {
        return QIcon(new SvgIconEngine(svg_));
    }
    return QIcon(QPixmap::fromImage(image_));
}
