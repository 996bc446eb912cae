// Picture: an image drawn into through Graphics, or loaded from the resources (bitmap, SVG).

#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/base/Object.h"
#include "platform/drawing/Graphics.h"

// An offscreen image with its own drawing context. Its Graphics starts with the
// application's default font and is valid while the picture lives.
//
// A picture can also come from the application's resources (Open). A picture drawn in
// SVG keeps its source, so that an icon made from it is rendered afresh at every size
// and screen resolution.
class Picture : public Object {
  public:
    Picture(int width, int height);
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The picture stored under the name among the application's resources, or nothing
    // when the resources hold no picture of that name. Goes through the picture seam of
    // Services(), so tests can make a load fail or count the loads.
    static std::shared_ptr<Picture> Open(const QString& resourceName);
    // Reads a resource (":/" plus the name) as SVG or as a bitmap; nothing when it is
    // missing or no picture. This is what Open does unless a test replaced it.
    static std::shared_ptr<Picture> LoadResource(const QString& resourceName);
    // A picture from SVG source, rendered at the drawing's own size; nothing when the
    // source is no valid SVG.
    static std::shared_ptr<Picture> FromSvg(const QByteArray& svg);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    Graphics& graphics();
    const QImage& image() const;

    bool IsVector() const { return !svg_.isEmpty(); }
    // An icon showing the picture: sharp at any size for SVG pictures, the image scaled
    // otherwise.
    QIcon ToIcon() const;

  private:
    QImage image_;
    QByteArray svg_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> graphics_;
};
