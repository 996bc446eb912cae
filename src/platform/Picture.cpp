/*
 * Holds an image that starts fully transparent, and draws into it through a painter made on first
 * use.
 */
#include "platform/Picture.h"

#include <QGuiApplication>

#include "platform/PainterGraphics.h"

// A width or height below 1 becomes 1, so the image is never empty.
Picture::Picture(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
}

Picture::~Picture() {
    // The Graphics goes first because it draws through the painter, which is then ended.
    graphics_.reset();
    if (painter_) {
        painter_->end();
    }
}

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
