#pragma once

#include <QByteArray>
#include <QIconEngine>

// Draws an icon from SVG source at exactly the size asked for, so it stays sharp at any
// toolbar size and on high-resolution screens. Disabled icons are drawn faded.
class SvgIconEngine : public QIconEngine {
  public:
    explicit SvgIconEngine(QByteArray svg);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

  private:
    QByteArray svg_;
};
