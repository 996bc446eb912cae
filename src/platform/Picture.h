#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/Graphics.h"
#include "platform/Object.h"

// An offscreen image with its own drawing context. Its Graphics starts with the
// application's default font and is valid while the picture lives.
class Picture : public Object {
  public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    Graphics& graphics();
    const QImage& image() const;

  private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> graphics_;
};
