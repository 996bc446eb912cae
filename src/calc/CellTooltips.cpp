// The cell tooltips: see CellTooltips.h.
#include "calc/CellTooltips.h"

#include <QStringBuilder>

// The numbers shown come only from the texts t, so a tooltip's digits match the cell and the
// solution text. The quantities q serve only to choose the arrows by their sign.
Dictionary CellTooltips(const ForceQuantities& q, const ForceTexts& t) {
    Dictionary tips;
    // Eight entries follow, keyed by columns 3 to 10.
    tips.reserve(8);
    const QString referenceAngle =
        u"Referenzwinkel: " % t.referenceAngle % u"°" % EndOfLine %
        u"Wenn in der Aufgabenstellung ein Pfeil auf den Einwirkungspunkt zeigt, anstatt "
        u"davon weg, aktiviere die Option „Referenzwinkel verwenden“.";
    // The checkbox column and the reference angle column share one text.
    tips[3] = referenceAngle;
    tips[4] = referenceAngle;
    tips[5] = u"cos(α) = cos(Winkel in Rad)" % EndOfLine % u"cos(α) = cos(" % t.radians % u") = " %
              t.cosAlpha;
    tips[6] = u"sin(α) = sin(Winkel in Rad)" % EndOfLine % u"sin(α) = sin(" % t.radians % u") = " %
              t.sinAlpha;
    // With four decimals, force 10 and cos 0.5, this reads "Fx = 10.0000 kN * 0.5000 = 5.0000 kN
    // →". The arrow follows the sign of q.fx, not its text.
    tips[7] = u"Fx = Kraft * cos(α)" % EndOfLine % u"Fx = " % t.force % u" kN * " % t.cosAlpha %
              u" = " % t.fx % u" kN" % XArrow(q.fx);
    tips[8] = u"Fy = Kraft * sin(α)" % EndOfLine % u"Fy = " % t.force % u" kN * " % t.sinAlpha %
              u" = " % t.fy % u" kN" % YArrow(q.fy);
    // Column 9 pairs position X with Fy and column 10 pairs position Y with Fx, the same products
    // that ComputeForce stores as momentX and momentY.
    tips[9] = u"Moment (X-Komponente) = (posX - DrehpunktX) * Fy" % EndOfLine %
              u"Moment (X-Komponente) = " % t.positionX % u" * " % t.fy % u" = " % t.momentX %
              u" kNm";
    tips[10] = u"Moment (Y-Komponente) = (posY - DrehpunktY) * Fx" % EndOfLine %
               u"Moment (Y-Komponente) = " % t.positionY % u" * " % t.fx % u" = " % t.momentY %
               u" kNm";
    return tips;
}
