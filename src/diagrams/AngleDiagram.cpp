// The angle diagram: the main window's ZeichneLagePlan, its frame and the label boxes
// (declared in AngleDiagram.h and Vektrano.h).
#include "diagrams/AngleDiagram.h"

#include <vector>

#include "app/Formatting.h"
#include "app/Vektrano.h"
#include "calc/ForceCalculation.h"
#include "diagrams/Arrow.h"
#include "diagrams/DiagramForces.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/ResultsBox.h"
#include "platform/base/Text.h"
#include "platform/drawing/Graphics.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// These greys draw the axes, labels, circle and diameters, and the black is the arrow ink.
constexpr Color kGrey = Color::RGB(128, 128, 128);
constexpr Color kLightGrey = Color::RGB(170, 170, 170);
constexpr Color kBlack = Color::RGB(0, 0, 0);
constexpr std::uint8_t kFaintAlpha = 220;

// The colour's RGB is kept; only its alpha is replaced by kFaintAlpha.
Color faint(Color c) {
    c.Alpha = kFaintAlpha;
    return c;
}

// The axes through the centre, their five labels at size 12 and the circle.
void drawFrame(Graphics& g, const AngleFrame& f, double fontSize) {
    g.DrawingColor = kGrey;
    g.PenSize = 1;
    // The horizontal axis runs through cy across the full width, and the vertical axis runs
    // through cx down the full height.
    Finite::DrawLine(g, 0, f.cy, f.width, f.cy);
    Finite::DrawLine(g, f.cx, 0, f.cx, f.height);

    // The axis labels use size 12 whatever SchriftGroesse is. The caller's size is set back
    // further down, before the circle.
    g.FontSize = 12;
    const double th = g.TextHeight();
    // Right-aligns a text so it ends 5 px before the edge. For example, "0°" of width 14 at edge
    // 400 starts at x 381.
    const auto leftOf = [&g](const QString& text, double edge, double y) {
        Finite::DrawText(g, text, edge - g.StringWidth(text) - 5, y);
    };
    // 180° sits at the left end and 0° at the right end, both above the axis. 360° sits at the
    // right end below it, and 90° and 270° sit left of the top and bottom of the vertical axis.
    Finite::DrawText(g, QStringLiteral("180°"), 5, f.cy - th / 2);
    leftOf(QStringLiteral("0°"), f.width, f.cy - th / 2);
    leftOf(QStringLiteral("360°"), f.width, f.cy + th);
    leftOf(QStringLiteral("90°"), f.cx, th + 5);
    leftOf(QStringLiteral("270°"), f.cx, f.height - th);

    g.FontSize = fontSize;
    g.PenSize = 2;
    g.DrawingColor = kLightGrey;
    // Stroking so large a circle costs more than all the rest of a small diagram.
    GraphicsKey key;
    // The key holds the centre and radius, so a change of either gives a different key. The bounds
    // reach past the radius by the 2 px pen size so the stroke lies inside them.
    key << QStringLiteral("angle circle") << f.cx << f.cy << f.radius;
    const double reach = f.radius + g.PenSize;
    g.DrawGroup(key, QRectF(f.cx - reach, f.cy - reach, 2 * reach, 2 * reach), [&f](Graphics& c) {
        Finite::DrawOval(c, f.cx - f.radius, f.cy - f.radius, 2 * f.radius, 2 * f.radius);
    });
    // The pen goes back to 1 px for whatever draws on g next.
    g.PenSize = 1;
}

}  // namespace

void DrawLabelBox(Graphics& g, const QString& text, double x, double y, double w, double h,
                  Color fill, Color border, Color ink) {
    g.DrawingColor = fill;
    // The box reaches 5 px beyond the text's rectangle on every side and is filled before its
    // outline is drawn.
    Finite::FillRoundRectangle(g, x - 5, y - 5, w + 10, h + 10, 5, 5);
    g.DrawingColor = border;
    Finite::DrawRoundRectangle(g, x - 5, y - 5, w + 10, h + 10, 5, 5);
    g.DrawingColor = ink;
    // The text is drawn a quarter of h above y + h. For example, with y 100 and h 16, it is drawn
    // at 112.
    Finite::DrawText(g, text, x, (y + h) - 0.25 * h);
}

void Vektrano::ZeichneLagePlan(Graphics& g) {
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;
    g.FontSize = static_cast<double>(SchriftGroesse);

    // The centre, radius and size used by every group come from the graphics' current width and
    // height.
    const AngleFrame frame = AngleFrameOf(g.Width(), g.Height());
    const double fontSize = static_cast<double>(SchriftGroesse);

    std::vector<DiagramForce> forces;
    const int rows = ListBox1()->RowCount();
    forces.reserve(static_cast<std::size_t>(rows));
    for (int j = 0; j < rows; ++j) {
        forces.push_back(ReadDiagramForce(*ListBox1(), j));
    }
    const double toRadians = PI / 180;

    // The frame; the dashed diameters, which lie under every arrow, within the circle;
    // then each force's arrow and label. Each is a group of its own: while one force
    // turns, the others are drawn as the runs they form.
    std::vector<GraphicsGroup> groups;
    // There is one frame group, one diameter per force and one arrow per force.
    groups.reserve(1 + 2 * forces.size());
    GraphicsGroup frameGroup;
    frameGroup.key << QStringLiteral("angle frame") << frame.width << frame.height << fontSize;
    frameGroup.bounds = QRectF(0, 0, frame.width, frame.height);
    // The draw functions hold frame by reference, and frame lives only until this method returns,
    // so the groups have to be drawn before then, which DrawGroups below is called to do.
    frameGroup.draw = [&frame, fontSize](Graphics& c) { drawFrame(c, frame, fontSize); };
    groups.push_back(std::move(frameGroup));
    // The 2 px margin matches the circle's pen size in drawFrame.
    const double reach = frame.radius + 2;
    const QRectF circle(frame.cx - reach, frame.cy - reach, 2 * reach, 2 * reach);
    for (const DiagramForce& force : forces) {
        const double t = force.angle * toRadians;
        GraphicsGroup diameter;
        // The angle t is part of the key, so each diameter is told apart by its own direction.
        diameter.key << QStringLiteral("diameter") << frame.cx << frame.cy << frame.radius << t;
        diameter.bounds = circle;
        diameter.draw = [&frame, t](Graphics& c) {
            const QPointF tip = AngleTip(frame, t);
            c.DrawingColor = kLightGrey;
            c.LineDash = {6, 3};
            // The dash starts at the circle point opposite the tip. For example, t = 0 starts it
            // at the circle's left end (cx - radius, cy).
            Finite::DrawLine(c, frame.cx - frame.radius * std::cos(t),
                             frame.cy + frame.radius * std::sin(t), tip.x(), tip.y());
            // Clearing the dash makes later drawing on the same graphics solid.
            c.LineDash.clear();
        };
        groups.push_back(std::move(diameter));
    }

    // This is measured at SchriftGroesse, set at the top, which is also the size of each label's
    // text width.
    const double h = g.TextHeight();
    for (int j = 0; j < rows; ++j) {
        const DiagramForce& force = forces[static_cast<std::size_t>(j)];
        // Labels are faint only while ZeileMaus is set, and then only for rows other than Zeile.
        // With ZeileMaus unset, every row is drawn at full strength.
        const bool isFaint = j != Zeile && ZeileMaus;
        const double t = force.angle * toRadians;
        const QPointF tip = AngleTip(frame, t);
        const Color ink = isFaint ? faint(kBlack) : kBlack;
        // The label reads like "F1 = 10 kN, 45°". Its numbers are formatted with false as the last
        // argument, unlike DisplayForm, which passes true.
        const QString text = QStringLiteral("F") + Str(j + 1) + QStringLiteral(" = ") +
                             ::FormatiereMitDezimalstellen(force.force, Dezimalstellen, false) +
                             QStringLiteral(" kN, ") +
                             ::FormatiereMitDezimalstellen(force.angle, Dezimalstellen, false) +
                             QStringLiteral("°");
        const double w = g.StringWidth(text);
        const QPointF corner = LabelBeyondTip(tip, t, w, h);
        // The darker colour is passed as both the label's border and its ink, while ink here
        // colours only the arrow.
        const Color border = ::DarkerColor(force.colour, 0.5);
        const Color fill = isFaint ? faint(force.colour) : force.colour;
        const Color line = isFaint ? faint(border) : border;

        GraphicsGroup arrow;
        // The key lists every value the draw function uses, so any change of tip, text, box or
        // colour gives a different key.
        arrow.key << QStringLiteral("force") << frame.cx << frame.cy << tip.x() << tip.y() << ink
                  << text << corner.x() << corner.y() << w << h << fill << line;
        // The arrow with its head, which reaches 15 px back from the tip, and the label
        // box with its margin and outline.
        const double boxReach = 5 + 2;
        // The circle is grown by 16 px for the arrowhead. The box reach adds the 5 px margin of
        // DrawLabelBox and 2 px for its outline.
        arrow.bounds = circle.adjusted(-16, -16, 16, 16)
                           .united(QRectF(corner.x() - boxReach, corner.y() - boxReach,
                                          w + 2 * boxReach, h + 2 * boxReach));
        arrow.draw = [this, &frame, tip, ink, text, corner, w, h, fill, line](Graphics& c) {
            c.DrawingColor = ink;
            DrawArrow(c, frame.cx, frame.cy, tip.x(), tip.y(), -15, 20);
            DrawLabelBox(c, text, corner.x(), corner.y(), w, h, fill, line, line);
        };
        groups.push_back(std::move(arrow));
    }
    GraphicsKey key;
    key << QStringLiteral("angle diagram");
    // All groups are drawn in the order they were added: frame, diameters, then the arrows with
    // their labels.
    g.DrawGroups(key, groups);

    // The resultant is drawn directly on g after every group, so it lies over all the arrows.
    DrawAngleResultant(g, frame, CurrentResults(*this), Dezimalstellen, PI);
}
