// The bar's face: two long lines near its lower edge and a grip of four short ones.
#include "platform/base/Errors.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"
#include "splitter/Kelo_Splitter.h"

namespace {

constexpr Color kLightGrey = Color::RGB(224, 224, 224);
constexpr Color kDarkGrey = Color::RGB(160, 160, 160);
// The system's faintest label colour: black at a tenth of full strength.
constexpr Color kQuaternaryLabel = Color::RGB(0, 0, 0, 229);
constexpr std::int64_t kGripLength = 30;
// The largest side, in pixels, that DrawControl accepts for its picture.
constexpr std::int64_t kLargestPicture = 32767;

}  // namespace

// The areas are ignored and the whole face is drawn each time; e.g. w=100, h=8 gives x=35 and y=1,
// so the grip lines run from 35 to 65 on rows 1, 2, 4 and 5.
void Kelo_Splitter::Event_Paint(Graphics& g, const std::vector<QRect>&) {
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    // Halves are cut off toward zero: a grip wider than the bar starts left of it.
    const auto x = static_cast<std::int64_t>((static_cast<double>(w) - kGripLength) * 0.5);
    // y is cut off toward zero too: h=5 gives 2.5-3=-0.5, so the grip starts at row 0.
    const auto y = static_cast<std::int64_t>(static_cast<double>(h) * 0.5 - 3);
    const auto line = [&g](Color color, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                           std::int64_t y2) {
        g.DrawingColor = color;
        g.DrawLine(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                   static_cast<double>(y2));
    };
    line(kLightGrey, 0, h - 3, w, h - 3);
    line(kDarkGrey, 0, h - 2, w, h - 2);
    line(kLightGrey, x, y, x + kGripLength, y);
    line(kDarkGrey, x, y + 1, x + kGripLength, y + 1);
    line(kLightGrey, x, y + 3, x + kGripLength, y + 3);
    line(kDarkGrey, x, y + 4, x + kGripLength, y + 4);
}

// Layers are drawn in order into a picture of g's size: the cleared background, then DragImage,
// then the Paint handler, and the result goes onto g at 0,0; each layer lies over the ones before
// it.
void Kelo_Splitter::DrawControl(Graphics* g) {
    if (g == nullptr) {
        throw NilObjectException(QStringLiteral("No graphics to draw the splitter on"));
    }
    const auto width = static_cast<std::int64_t>(g->Width());
    const auto height = static_cast<std::int64_t>(g->Height());
    // Sides from 1 to kLargestPicture pass; anything else throws before any picture is made.
    if (width < 1 || width > kLargestPicture || height < 1 || height > kLargestPicture) {
        throw OutOfBoundsException(
            QStringLiteral("A picture of %1 x %2 pixels cannot be made").arg(width).arg(height));
    }
    Picture picture(static_cast<int>(width), static_cast<int>(height));
    Graphics& p = picture.graphics();
    p.DrawingColor = kQuaternaryLabel;
    p.ClearRectangle(0, 0, p.Width(), p.Height());
    if (DragImage) {
        // The offset is half the difference in size: g 40 wide and an image 20 wide give x=10, and
        // an image wider than g gives a negative offset.
        const auto x = static_cast<std::int64_t>((g->Width() - DragImage->Width()) * 0.5);
        const auto y = static_cast<std::int64_t>((g->Height() - DragImage->Height()) * 0.5);
        p.DrawPicture(*DragImage, static_cast<double>(x), static_cast<double>(y));
    }
    if (Paint) {
        Paint(p);
    }
    g->DrawPicture(picture, 0, 0);
}
