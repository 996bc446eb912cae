// Canvas1_Paint: the main window paints its canvas layer by layer (class in Vektrano.h).
#include "app/Vektrano.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/Watermark.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/Graphics.h"

namespace {

constexpr Color kWatermark = Color::RGB(0, 0, 0, 230);

}  // namespace

// The whole canvas on every paint, in four layers: white, the faint watermark turned by
// 45°, the diagram that LagePlan chooses, and the results box at the top left. Only the
// watermark's translation and rotation are undone; every other setting passes on.
void Vektrano::Canvas1_Paint(DesktopCanvas&, Graphics& g, const std::vector<QRect>&) {
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;

    // The first two layers change only with the canvas size.
    const double width = Canvas1()->Width();
    const double height = Canvas1()->Height();
    const QString watermark = WasserzeichenText();
    const double angle = PI / 180 * 45;
    GraphicsKey key;
    key << QStringLiteral("canvas background") << width << height << watermark << angle;
    g.DrawGroup(key, QRectF(0, 0, width, height), [&](Graphics& c) {
        c.DrawingColor = Color::White();
        Finite::FillRectangle(c, 0, 0, width, height);
        c.DrawingColor = kWatermark;
        DrawWatermark(c, watermark, width, height, angle);
    });

    if (LagePlan) {
        ZeichneLagePlan(g);
    } else {
        ZeichneKraeftePlan(g);
    }
    ZeichneErgebnisse(g, 5, 15);
}
