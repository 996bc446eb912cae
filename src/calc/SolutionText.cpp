// The blocks of the solution text: see SolutionText.h.
#include "calc/SolutionText.h"

#include <QStringBuilder>
#include <cmath>

namespace {

// This line of 39 dashes closes each force block.
constexpr QStringView kSeparator = u"---------------------------------------";  // 39

// The moment as the difference of its two products; a product of 0 is left out. When only
// the Y product is shown it carries the minus that the moment gives it.
void appendMomentLine(QString& log, const ForceQuantities& q, const ForceTexts& t) {
    log += u"    • Moment = ";
    // A NaN product also fails this test, so it is left out like a zero. With both products left
    // out, the line goes straight from "Moment = " to " = " and the moment.
    const bool showX = std::fabs(q.momentX) > 0;
    const bool showY = std::fabs(q.momentY) > 0;
    if (showX) {
        log += u"(" % t.positionX % u" * " % t.fy % u")";
    }
    if (showY) {
        // With momentX 0 and momentY 2, the line reads "Moment = -(posY * fx) = …". With both
        // products present, it reads "(posX * fy) - (posY * fx)".
        log += (showX ? QStringView(u" - (") : QStringView(u"-(")) % t.positionY % u" * " % t.fx %
               u")";
    }
    log += u" = " % t.moment % u" kNm" % RotationSense(q.moment) % EndOfLine;
}

// The line that names the direction of the resultant by the signs of the two sums.
QStringView directionLine(double sumFx, double sumFy) {
    // The checks run in order. A sum on the positive X axis, such as (5, 0), takes the
    // first-quadrant line, and (-5, 0) takes the second. Only the origin reaches the undefined
    // line. Because -0.0 == 0, a negative zero counts as zero.
    if (sumFx > 0 && sumFy >= 0) {
        return u"      → Der Winkel liegt im ersten Quadranten (0° bis 90°).";
    }
    if (sumFx < 0 && sumFy >= 0) {
        return u"      → Der Winkel liegt im zweiten Quadranten (90° bis 180°).";
    }
    if (sumFx < 0 && sumFy < 0) {
        return u"      → Der Winkel liegt im dritten Quadranten (180° bis 270°).";
    }
    if (sumFx > 0 && sumFy < 0) {
        return u"      → Der Winkel liegt im vierten Quadranten (270° bis 360°).";
    }
    if (sumFx == 0 && sumFy > 0) {
        return u"      → Der Winkel beträgt 90° (positive Y-Achse).";
    }
    if (sumFx == 0 && sumFy < 0) {
        return u"      → Der Winkel beträgt 270° (negative Y-Achse).";
    }
    if (sumFx == 0 && sumFy == 0) {
        return u"      → Der Winkel ist nicht definiert, da Fx und Fy beide 0 sind.";
    }
    return {};  // a sum that is not a number
}

// The line that names the quadrant of the resultant's reference angle.
QStringView quadrantLine(double referenceAngle) {
    // Each range is open at its lower end, so 90 counts as the first quadrant and 360 as the
    // fourth. ReduceToFullTurn gives values in [0, 360] or NaN, so only exactly 0 and NaN fall
    // through.
    const double r = referenceAngle;
    if (r > 0 && r <= 90) {
        return u"      → Der Referenzwinkel liegt im ersten Quadranten (0° bis 90°).";
    }
    if (r > 90 && r <= 180) {
        return u"      → Der Referenzwinkel liegt im zweiten Quadranten (90° bis 180°).";
    }
    if (r > 180 && r <= 270) {
        return u"      → Der Referenzwinkel liegt im dritten Quadranten (180° bis 270°).";
    }
    if (r > 270 && r <= 360) {
        return u"      → Der Referenzwinkel liegt im vierten Quadranten (270° bis 360°).";
    }
    return {};  // exactly 0, or not a number
}

// An empty line from either chooser writes nothing, not even a line end, so the text gets no blank
// line there.
void appendLineIfAny(QString& log, QStringView line) {
    if (!line.isEmpty()) {
        log += line % EndOfLine;
    }
}

}  // namespace

// The effective angle is shown, not the input angle, so a checked row shows its reference angle
// rounded to the decimals. The header, the six value lines, the moment line and the separator make
// nine lines.
void AppendForceBlock(QString& log, const QString& name, const ForceQuantities& q,
                      const ForceTexts& t) {
    log += u"Berechnung für Kraft " % name % u":" % EndOfLine;
    log += u"  Verwendeter Winkel (Grad): " % t.effectiveAngle % u"°" % EndOfLine;
    log += u"    • Winkel (Rad) = " % t.effectiveAngle % u" * π / 180 = " % t.radians % EndOfLine;
    log += u"    • cos(α) = cos(" % t.radians % u") = " % t.cosAlpha % EndOfLine;
    log += u"    • sin(α) = sin(" % t.radians % u") = " % t.sinAlpha % EndOfLine;
    log += u"    • Fx = " % t.force % u" * " % t.cosAlpha % u" = " % t.fx % u" kN" % XArrow(q.fx) %
           EndOfLine;
    log += u"    • Fy = " % t.force % u" * " % t.sinAlpha % u" = " % t.fy % u" kN" % YArrow(q.fy) %
           EndOfLine;
    appendMomentLine(log, q, t);
    log += kSeparator % EndOfLine;
}

void AppendResultsBlock(QString& log, const ResultantValues& r, const DisplayForm& display) {
    // Each sum is formatted once here and reused in every line that names it.
    const QString sumFx = display(r.sumFx);
    const QString sumFy = display(r.sumFy);
    const QString resultant = display(r.resultant);
    const QString angle = display(r.angle);
    const QString sumMoment = display(r.sumMoment);
    // This is the same rule ComputeForce uses for a row. A resultant angle of -90 gives 90 (first
    // quadrant), and 120 gives 300 (fourth).
    const double referenceAngle = ReduceToFullTurn(r.angle + 180);

    log += u"Gesamtergebnisse:" % EndOfLine;
    log += u"  Summe Fx: " % sumFx % u" kN" % EndOfLine;
    log += u"  Summe Fy: " % sumFy % u" kN" % EndOfLine;
    log += u"    • R = √(" % sumFx % u"² + " % sumFy % u"²) = " % resultant % u" kN" % EndOfLine;
    log += u"    • Berechnung des resultierenden Winkels und des Referenzwinkels:" % EndOfLine;
    log +=
        u"      ATan2 wird verwendet, um sicherzustellen, dass das Ergebnis korrekt in allen "
        u"vier Quadranten ist." %
        EndOfLine;
    log += u"      Für Summe Fy: " % sumFy % u" und Summe Fx: " % sumFx % u":" % EndOfLine;
    appendLineIfAny(log, directionLine(r.sumFx, r.sumFy));
    // atan2 gives angles in (-180, 180], so the main angle printed here can be negative.
    log += u"    • Hauptwinkel = ATan2(" % sumFy % u", " % sumFx % u") * (180 / π) = " % angle %
           u"°" % EndOfLine;
    appendLineIfAny(log, quadrantLine(referenceAngle));
    // The value after "=" is reduced to a full turn. For example, 180° + 180° prints as 0.
    log += u"    • Referenzwinkel = " % angle % u"° + 180° = " % display(referenceAngle) % u"°" %
           EndOfLine;
    log += u"  Summe der Momente: " % sumMoment % u" kNm " % RotationSense(r.sumMoment) % EndOfLine;
    // When R is 0, the lever arm is NaN or infinite, and it is printed in whatever form display
    // gives such a value.
    log += u"    • r = " % sumMoment % u" kNm / " % resultant % u" kN = " % display(r.leverArm) %
           u" m" % EndOfLine;
}
