// The toolkit's colour types, Color and ColorGroup, and their conversion to and from QColor.

#pragma once

#include <QColor>
#include <cstdint>

// An 8-bit RGB colour with an 8-bit alpha in which 0 is opaque and 255 fully transparent.
struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;

    static constexpr Color RGB(int red, int green, int blue, int alpha = 0) {
        return Color{clamp(red), clamp(green), clamp(blue), clamp(alpha)};
    }
    static constexpr Color White() { return RGB(255, 255, 255); }
    static constexpr Color Black() { return RGB(0, 0, 0); }

    QColor toQColor() const { return QColor(Red, Green, Blue, 255 - Alpha); }
    static Color fromQColor(const QColor& c) {
        return RGB(c.red(), c.green(), c.blue(), 255 - c.alpha());
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;

  private:
    static constexpr std::uint8_t clamp(int v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
};

// The toolkit's colour object that backgrounds take; here it always holds one colour.
class ColorGroup {
  public:
    explicit ColorGroup(Color color) : color_(color) {}
    Color ToColor() const { return color_; }

  private:
    Color color_;
};
