// Graphics, the drawing context that all drawing code talks to, and the types it takes:
// paths, line caps, and the keys and groups of drawing that may be kept.

#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"

class Graphics;
class Picture;

// A polygon or outline built point by point, filled or stroked by a Graphics context.
// A point with a coordinate that is not finite is left out of the outline and marks the
// path as not finite; contexts then draw nothing of it.
class GraphicsPath {
  public:
    void MoveToPoint(double x, double y) {
        if (accept(x, y)) {
            path_.moveTo(x, y);
        }
    }
    void AddLineToPoint(double x, double y) {
        if (accept(x, y)) {
            path_.lineTo(x, y);
        }
    }
    void CloseSubpath() { path_.closeSubpath(); }
    const QPainterPath& path() const { return path_; }
    bool IsFinite() const { return finite_; }

  private:
    bool accept(double x, double y) {
        finite_ = finite_ && std::isfinite(x) && std::isfinite(y);
        return finite_;
    }

    QPainterPath path_;
    bool finite_ = true;
};

// Line ends of strokes.
enum class LineCapType { Butt = 0, Round = 1, Square = 2 };

// What a group of drawing calls depends on besides the drawing state: the numbers, texts
// and colours its caller draws it from, in order (see Graphics::DrawGroup).
class GraphicsKey {
  public:
    GraphicsKey() { bytes_.reserve(256); }
    GraphicsKey& operator<<(double value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    GraphicsKey& operator<<(const QString& text) {
        *this << static_cast<double>(text.size());
        bytes_.append(reinterpret_cast<const char*>(text.utf16()),
                      static_cast<std::size_t>(text.size()) * sizeof(char16_t));
        return *this;
    }
    GraphicsKey& operator<<(Color color) {
        const char rgba[4] = {static_cast<char>(color.Red), static_cast<char>(color.Green),
                              static_cast<char>(color.Blue), static_cast<char>(color.Alpha)};
        bytes_.append(rgba, 4);
        return *this;
    }
    // Appends everything another key holds.
    GraphicsKey& operator<<(const GraphicsKey& other) {
        bytes_.append(other.bytes_);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// One group of drawing calls in a sequence (see Graphics::DrawGroups), with its key and
// bounds as Graphics::DrawGroup takes them.
struct GraphicsGroup {
    GraphicsKey key;
    QRectF bounds;
    std::function<void(Graphics&)> draw;
};

// A 2-D drawing context in the toolkit's terms: public drawing state plus drawing and
// measuring operations. Coordinates are logical pixels with the origin at the top left;
// text is placed at its baseline; rotation is in radians; alpha 0 is opaque. A drawing call
// with a coordinate or size that is not a finite number draws nothing.
//
// Backends: PainterGraphics draws with a QPainter (widgets, pictures); tests provide a
// recording backend. SaveState/RestoreState keep both the public state and the
// backend's transformation.
class Graphics {
  public:
    virtual ~Graphics() = default;

    // Drawing state.
    Color DrawingColor = Color::Black();
    double PenSize = 1.0;
    bool AntiAliased = true;
    int AntiAliasMode = 1;  // 0 fastest, 1 default, 2 best quality
    LineCapType LineCap = LineCapType::Butt;
    std::vector<double> LineDash;  // dash and gap lengths in pixels; empty draws solid lines
    bool Bold = false;
    bool Italic = false;
    double FontSize = 0;  // logical pixels; 0 keeps the context's default size
    QString FontName = QStringLiteral("System");

    virtual double Width() const = 0;
    virtual double Height() const = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRectangle(double x, double y, double w, double h) = 0;
    virtual void FillRectangle(double x, double y, double w, double h) = 0;
    // arcWidth and arcHeight are the corner diameters.
    virtual void DrawRoundRectangle(double x, double y, double w, double h, double arcWidth,
                                    double arcHeight) = 0;
    virtual void FillRoundRectangle(double x, double y, double w, double h, double arcWidth,
                                    double arcHeight) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void FillOval(double x, double y, double w, double h) = 0;
    virtual void DrawPath(const GraphicsPath& path) = 0;
    virtual void FillPath(const GraphicsPath& path) = 0;
    virtual void ClearRectangle(double x, double y, double w, double h) = 0;
    virtual void DrawPicture(const Picture& picture, double x, double y) = 0;
    // Draws text with its left edge at x and its baseline at y. A positive wrapWidth
    // breaks the text into lines no wider than that.
    virtual void DrawText(const QString& text, double x, double y, double wrapWidth = 0) = 0;

    // Measuring in the current font.
    double TextWidth(const QString& text) const;
    double StringWidth(const QString& text) const { return TextWidth(text); }
    double TextHeight() const;
    double TextAscent() const;

    void SaveState();
    void RestoreState();
    virtual void Translate(double dx, double dy) = 0;
    virtual void Rotate(double radians) = 0;

    // The font that the current state describes.
    QFont CurrentFont() const;

    // Draws a group of calls: draw makes them on the context it is handed. What they draw
    // must depend on nothing but key, the drawing state and the transformation at the
    // call, and stay within bounds (in the current coordinates); SaveState and
    // RestoreState within the group must pair up. A backend may keep the pixels and the
    // drawing state the group leaves and give them again the next time the same group
    // comes; this one makes the calls every time.
    virtual void DrawGroup(const GraphicsKey& key, const QRectF& bounds,
                           const std::function<void(Graphics&)>& draw) {
        (void)key;
        (void)bounds;
        draw(*this);
    }

    // Draws the groups in their order, each as DrawGroup would, with the drawing state
    // passing on from one to the next. key tells this sequence from the others the caller
    // draws. A backend may draw a run of groups that came the same in the paint of the
    // same sequence before as one group, so that one group that changes from paint to
    // paint leaves the runs before and after it kept.
    virtual void DrawGroups(const GraphicsKey& key, const std::vector<GraphicsGroup>& groups) {
        (void)key;
        for (const GraphicsGroup& group : groups) {
            DrawGroup(group.key, group.bounds, group.draw);
        }
    }

    // The public drawing state, as SaveState keeps it.
    struct DrawingState {
        Color drawingColor = Color::Black();
        double penSize = 1.0;
        bool antiAliased = true;
        int antiAliasMode = 1;
        LineCapType lineCap = LineCapType::Butt;
        std::vector<double> lineDash;
        bool bold = false;
        bool italic = false;
        double fontSize = 0;
        QString fontName = QStringLiteral("System");
    };

  protected:
    DrawingState drawingState() const;
    void setDrawingState(const DrawingState& state);

    // The font of FontSize 0 and FontName "System".
    virtual QFont baseFont() const = 0;
    virtual QFontMetricsF metrics(const QFont& font) const = 0;
    // The advance of text in font, whose metrics are given.
    virtual double measureText(const QFont& font, const QFontMetricsF& fontMetrics,
                               const QString& text) const {
        (void)font;
        return fontMetrics.horizontalAdvance(text);
    }
    virtual void saveTransform() = 0;
    virtual void restoreTransform() = 0;

  private:
    // The font and metrics of the state they were made for, kept while the font settings
    // stay the same: measuring and drawing text then need no new font lookup.
    struct FontCache {
        double fontSize;
        bool bold;
        bool italic;
        QString fontName;
        QFont font;
        QFontMetricsF metrics;
    };
    const FontCache& fontCache() const;
    mutable std::optional<FontCache> fontCache_;

    std::vector<DrawingState> saved_;
};
