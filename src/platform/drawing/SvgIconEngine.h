// SvgIconEngine: the Qt icon engine behind icons made from SVG pictures.

#pragma once

#include <QByteArray>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

// Draws an icon from SVG source at exactly the size asked for, so it stays sharp at any
// toolbar size and on high-resolution screens. Disabled icons are drawn faded. The
// drawing is parsed once, and each size and mode is rendered once and then reused, so
// repainting a toolbar costs no more than copying its pictures.
class SvgIconEngine : public QIconEngine {
  public:
    explicit SvgIconEngine(QByteArray svg);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    // The drawing rendered at the size in device pixels, kept for the next paint.
    QPixmap rendered(const QSize& size, QIcon::Mode mode);
    void render(QPainter* painter, const QRectF& rect, QIcon::Mode mode);

    QByteArray svg_;
    std::shared_ptr<QSvgRenderer> renderer_;
    QHash<QString, QPixmap> cache_;
};
