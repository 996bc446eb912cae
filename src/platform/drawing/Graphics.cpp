// The backend-independent part of Graphics: font, measuring, saved state. See Graphics.h.

#include "platform/drawing/Graphics.h"

#include <cmath>

// The cached font is rebuilt when any of FontSize, Bold, Italic or FontName differs from the
// cached values. fontCache_ is mutable, so const measuring can refresh it.
const Graphics::FontCache& Graphics::fontCache() const {
    const bool same = fontCache_ && fontCache_->fontSize == FontSize && fontCache_->bold == Bold &&
                      fontCache_->italic == Italic && fontCache_->fontName == FontName;
    if (!same) {
        QFont font = baseFont();
        // "System" or an empty name keeps the base font's family.
        if (FontName != QLatin1String("System") && !FontName.isEmpty()) {
            font.setFamily(FontName);
        }
        if (FontSize > 0) {
            // Positive sizes are rounded to whole pixels, with a minimum of 1: 10.4 gives 10 and
            // 0.3 gives 1. A size of 0 or less keeps the base size.
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize))));
        }
        font.setBold(Bold);
        font.setItalic(Italic);
        const QFontMetricsF fontMetrics = metrics(font);
        fontCache_.emplace(FontCache{FontSize, Bold, Italic, FontName, font, fontMetrics});
    }
    return *fontCache_;
}

QFont Graphics::CurrentFont() const {
    return fontCache().font;
}

double Graphics::TextWidth(const QString& text) const {
    const FontCache& cache = fontCache();
    return measureText(cache.font, cache.metrics, text);
}

double Graphics::TextHeight() const {
    return fontCache().metrics.height();
}

double Graphics::TextAscent() const {
    return fontCache().metrics.ascent();
}

Graphics::DrawingState Graphics::drawingState() const {
    // The snapshot copies the LineDash vector, so later changes to LineDash leave saved states
    // unchanged.
    return DrawingState{DrawingColor, PenSize, AntiAliased, AntiAliasMode, LineCap,
                        LineDash,     Bold,    Italic,      FontSize,      FontName};
}

void Graphics::setDrawingState(const DrawingState& s) {
    DrawingColor = s.drawingColor;
    PenSize = s.penSize;
    AntiAliased = s.antiAliased;
    AntiAliasMode = s.antiAliasMode;
    LineCap = s.lineCap;
    LineDash = s.lineDash;
    Bold = s.bold;
    Italic = s.italic;
    FontSize = s.fontSize;
    FontName = s.fontName;
}

void Graphics::SaveState() {
    // The public state and the backend's transformation are pushed together, so each RestoreState
    // undoes both.
    saved_.push_back(drawingState());
    saveTransform();
}

void Graphics::RestoreState() {
    // A RestoreState with nothing saved does nothing and leaves the transformation as it is.
    if (saved_.empty()) {
        return;
    }
    setDrawingState(saved_.back());
    saved_.pop_back();
    restoreTransform();
}
