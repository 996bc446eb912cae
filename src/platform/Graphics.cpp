/*
 * Builds the font a Graphics draws with from its font fields, and measures text in that font. It
 * also keeps a stack of drawing states, each pushed together with a saved transform, so that
 * SaveState and RestoreState calls nest.
 */
#include "platform/Graphics.h"

#include <cmath>

QFont Graphics::CurrentFont() const {
    QFont font = baseFont();
    // The name "System" or an empty name keeps the base font's family.
    if (FontName != QLatin1String("System") && !FontName.isEmpty()) {
        font.setFamily(FontName);
    }
    // A size of 10.6 gives 11 pixels and 0.3 rounds to 0 but is raised to 1; a size of zero or
    // less keeps the base size.
    if (FontSize > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(FontSize))));
    }
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}

double Graphics::TextWidth(const QString& text) const {
    return metrics(CurrentFont()).horizontalAdvance(text);
}

double Graphics::TextHeight() const {
    return metrics(CurrentFont()).height();
}

double Graphics::TextAscent() const {
    return metrics(CurrentFont()).ascent();
}

void Graphics::SaveState() {
    saved_.push_back(State{DrawingColor, PenSize, AntiAliased, AntiAliasMode, LineCap, LineDash,
                           Bold, Italic, FontSize, FontName});
    saveTransform();
}

void Graphics::RestoreState() {
    // A restore without a matching save does nothing, and leaves both the fields and the transform
    // as they are.
    if (saved_.empty()) {
        return;
    }
    const State& s = saved_.back();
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
    saved_.pop_back();
    restoreTransform();
}
