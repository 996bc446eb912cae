// PainterGraphics, the Graphics backend that draws with a QPainter; its group drawing is
// in PainterGroups.cpp.

#pragma once

#include <QPainter>
#include <optional>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/GroupCache.h"

// Graphics drawn with a QPainter on a widget or an image. The painter must stay active
// for the life of this object: a kept opaque picture may wait for the next drawing call,
// or for the end of this object, to be drawn. A painter without clipping is clipped to
// the context's rectangle meanwhile.
class PainterGraphics : public Graphics {
  public:
    PainterGraphics(QPainter& painter, double width, double height, QFont font);
    ~PainterGraphics() override;

    // The painter it draws with, for the platform's own drawing within a group.
    QPainter& painter() { return painter_; }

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
    // Keeps the group's pixels when the painter only translates (device pixel ratio 1),
    // from the third time the group comes on (see GroupCache), and draws them then.
    void DrawGroup(const GraphicsKey& key, const QRectF& bounds,
                   const std::function<void(Graphics&)>& draw) override;
    // Groups that came the same in the sequence's paint before are drawn in runs, each
    // run kept as one group; the others are drawn directly.
    void DrawGroups(const GraphicsKey& key, const std::vector<GraphicsGroup>& groups) override;

  protected:
    QFont baseFont() const override { return font_; }
    QFontMetricsF metrics(const QFont& font) const override;
    double measureText(const QFont& font, const QFontMetricsF& fontMetrics,
                       const QString& text) const override;
    void saveTransform() override { painter_.save(); }
    void restoreTransform() override {
        painter_.restore();
        painterFont_.reset();  // the painter's font is the saved one again
    }

  private:
    void applyRenderHints();
    // Prepares the painter for a stroke and returns the offset that puts odd-width lines
    // on whole pixel rows and columns.
    double beginStroke();
    void beginFill();
    // The cache's number for font on this painter's device.
    int fontId(const QFont& font) const;
    // The text laid out on one line with its baseline at y = 0 from its second drawing on;
    // null the first time and when it does not fit one line.
    const QList<QGlyphRun>* glyphRuns(const QFont& font, const QString& text);
    std::optional<QList<QGlyphRun>> layOut(const QFont& font, const QString& text) const;
    // Shows a kept picture at its place in device pixels: an opaque one waits for what
    // comes next, which may be merged into it; a pending one is drawn first unless the
    // picture is merged into it.
    void show(const QByteArray& key, const KeptPicture& picture, const QPoint& device);
    // Puts the picture over the pending one in a kept picture of both; false when that
    // picture is not kept (yet).
    bool merge(const QByteArray& key, const KeptPicture& picture, const QPoint& device);
    // Draws the pending picture; every drawing call makes this first.
    void flushPending();
    void drawAt(const KeptPicture& picture, const QPoint& device);
    // Whether groups drawn under the device transformation may be kept.
    bool keepsGroups(const QTransform& device) const;
    // The group's key with everything else its pixels depend on.
    GraphicsKey groupKey(const GraphicsKey& key, const QTransform& device, const QRect& area);
    // Draws the group into a picture of the device pixels area and keeps what it painted;
    // a group that paints outside bounds (within area) is to be drawn directly.
    GroupCache::Entry drawGroupPicture(const std::function<void(Graphics&)>& draw,
                                       const QTransform& device, const QRect& area,
                                       const QRect& bounds);

    QPainter& painter_;
    double width_;
    double height_;
    QFont font_;
    std::optional<QFont> painterFont_;  // the font last handed to the painter
    std::optional<QString> fontKey_;    // of font_
    int dpi_;
    mutable std::optional<QFont> idFont_;  // the font fontId_ is the number of
    mutable int fontId_ = 0;
    mutable int fontEpoch_ = 0;
    mutable Qt::LayoutDirection idDirection_ = Qt::LeftToRight;
    // An opaque kept picture not drawn yet, with its key and place in device pixels.
    struct Pending {
        QByteArray key;
        KeptPicture picture;
        QPoint device;
    };
    std::optional<Pending> pending_;
    bool ownClip_ = false;  // the clip to the context's rectangle was set here
    bool inGroup_ = false;  // draws the picture of a group
};
