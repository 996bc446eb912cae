// RecordingGraphics: a drawing context for tests that keeps one text line per drawing call.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include "platform/drawing/Graphics.h"

// A Graphics that draws nothing and writes down every drawing call with the colour it
// was made in, e.g. "FillRectangle(0,0,100,30) rgba(234,242,248,0)". Text is measured
// with the application's default font, like a fresh picture would.
class RecordingGraphics : public Graphics {
  public:
    RecordingGraphics(double width, double height);

    double Width() const override { return width_; }
    double Height() const override { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRectangle(double x, double y, double w, double h) override;
    void FillRectangle(double x, double y, double w, double h) override;
    void DrawRoundRectangle(double x, double y, double w, double h, double arcWidth,
                            double arcHeight) override;
    void FillRoundRectangle(double x, double y, double w, double h, double arcWidth,
                            double arcHeight) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void DrawPath(const GraphicsPath& path) override;
    void FillPath(const GraphicsPath& path) override;
    void ClearRectangle(double x, double y, double w, double h) override;
    void DrawPicture(const Picture& picture, double x, double y) override;
    void DrawText(const QString& text, double x, double y, double wrapWidth = 0) override;
    void Translate(double dx, double dy) override;
    void Rotate(double radians) override;

    // Every call so far, in order.
    const QStringList& calls() const { return calls_; }
    // The calls whose text starts with the prefix.
    QStringList callsStartingWith(const QString& prefix) const;
    void clear() { calls_.clear(); }

    // "rgba(r,g,b,a)" of a colour, as the calls show it.
    static QString colorText(Color c);

    // When set, strokes also show the pen size and any dash pattern
    // ("DrawLine(0,0,5,0) rgba(0,0,0,0) pen=2 dash=4,4") and texts the font size and
    // weight ("DrawText(\"a\",1,2,0) rgba(0,0,0,0) size=12", " bold" when bold).
    bool recordState = false;
    // The points of every path drawn or filled so far, in order.
    const QList<QPolygonF>& paths() const { return paths_; }

  protected:
    QFont baseFont() const override;
    QFontMetricsF metrics(const QFont& font) const override { return QFontMetricsF(font); }
    void saveTransform() override { calls_.append(QStringLiteral("SaveState")); }
    void restoreTransform() override { calls_.append(QStringLiteral("RestoreState")); }

  private:
    void record(const QString& call, bool withColor = true);
    void recordStroke(const QString& call);
    void recordPath(const GraphicsPath& path);

    double width_;
    double height_;
    QStringList calls_;
    QList<QPolygonF> paths_;
};
