// The recording drawing context: see RecordingGraphics.h.
#include "support/RecordingGraphics.h"

#include <QGuiApplication>

namespace {

// Ten significant digits: 0.1 + 0.2 is written "0.3", 1e12 as "1e+12", which keeps float noise out
// of the recorded strings.
QString num(double v) {
    return QString::number(v, 'g', 10);
}

// Joined without spaces, as parse() splits them back apart on commas.
QString args(std::initializer_list<double> values) {
    QStringList parts;
    for (double v : values) {
        parts.append(num(v));
    }
    return parts.join(u',');
}

}  // namespace

RecordingGraphics::RecordingGraphics(double width, double height)
    : width_(width), height_(height) {}

// The same text form is produced for expected colours in mismatch(), so colours compare as
// strings.
QString RecordingGraphics::colorText(Color c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.Red).arg(c.Green).arg(c.Blue).arg(c.Alpha);
}

// The application's default font, used as the base for measuring text.
QFont RecordingGraphics::baseFont() const {
    return QGuiApplication::font();
}

// The colour is DrawingColor at the moment of the call; calls that draw no colour of their own
// pass false.
void RecordingGraphics::record(const QString& call, bool withColor) {
    calls_.append(withColor ? call + u' ' + colorText(DrawingColor) : call);
}

// Pen size and dash are added only while recordState is set, after the colour: "DrawLine(0,0,10,0)
// rgba(0,0,0,255) pen=2 dash=4,2"; parse() reads " pen=2 dash=4,2" back as the state.
void RecordingGraphics::recordStroke(const QString& call) {
    QString state;
    if (recordState) {
        state = QStringLiteral(" pen=") + num(PenSize);
        if (!LineDash.empty()) {
            QStringList lengths;
            for (double d : LineDash) {
                lengths.append(num(d));
            }
            state += QStringLiteral(" dash=") + lengths.join(u',');
        }
    }
    record(call);
    // The state goes after record(), so it follows the colour text.
    calls_.last() += state;
}

// Takes every element of the path, including curve control points, as a point; paths_ holds these
// apart from the call strings.
void RecordingGraphics::recordPath(const GraphicsPath& path) {
    QPolygonF points;
    for (int i = 0; i < path.path().elementCount(); ++i) {
        const QPainterPath::Element e = path.path().elementAt(i);
        points.append(QPointF(e.x, e.y));
    }
    paths_.append(points);
}

// A plain prefix match, so "Draw" also finds DrawLine, DrawText and every other Draw call.
QStringList RecordingGraphics::callsStartingWith(const QString& prefix) const {
    QStringList found;
    for (const QString& call : calls_) {
        if (call.startsWith(prefix)) {
            found.append(call);
        }
    }
    return found;
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    recordStroke(QStringLiteral("DrawLine(%1)").arg(args({x1, y1, x2, y2})));
}
void RecordingGraphics::DrawRectangle(double x, double y, double w, double h) {
    recordStroke(QStringLiteral("DrawRectangle(%1)").arg(args({x, y, w, h})));
}
void RecordingGraphics::FillRectangle(double x, double y, double w, double h) {
    record(QStringLiteral("FillRectangle(%1)").arg(args({x, y, w, h})));
}
void RecordingGraphics::DrawRoundRectangle(double x, double y, double w, double h, double aw,
                                           double ah) {
    recordStroke(QStringLiteral("DrawRoundRectangle(%1)").arg(args({x, y, w, h, aw, ah})));
}
void RecordingGraphics::FillRoundRectangle(double x, double y, double w, double h, double aw,
                                           double ah) {
    record(QStringLiteral("FillRoundRectangle(%1)").arg(args({x, y, w, h, aw, ah})));
}
void RecordingGraphics::DrawOval(double x, double y, double w, double h) {
    recordStroke(QStringLiteral("DrawOval(%1)").arg(args({x, y, w, h})));
}
void RecordingGraphics::FillOval(double x, double y, double w, double h) {
    record(QStringLiteral("FillOval(%1)").arg(args({x, y, w, h})));
}
void RecordingGraphics::DrawPath(const GraphicsPath& path) {
    // Only the bounding rectangle goes into the call string; the points themselves are kept by
    // recordPath.
    const QRectF r = path.path().boundingRect();
    recordStroke(QStringLiteral("DrawPath(%1)").arg(args({r.x(), r.y(), r.width(), r.height()})));
    recordPath(path);
}
void RecordingGraphics::FillPath(const GraphicsPath& path) {
    const QRectF r = path.path().boundingRect();
    record(QStringLiteral("FillPath(%1)").arg(args({r.x(), r.y(), r.width(), r.height()})));
    recordPath(path);
}
void RecordingGraphics::ClearRectangle(double x, double y, double w, double h) {
    // No colour: the area is cleared, not drawn in DrawingColor.
    record(QStringLiteral("ClearRectangle(%1)").arg(args({x, y, w, h})), false);
}
void RecordingGraphics::DrawPicture(const Picture&, double x, double y) {
    record(QStringLiteral("DrawPicture(%1)").arg(args({x, y})), false);
}
void RecordingGraphics::DrawText(const QString& text, double x, double y, double wrapWidth) {
    // Both placeholders are filled in one arg() call, so a "%2" inside the text is not replaced a
    // second time.
    record(QStringLiteral("DrawText(\"%1\",%2)").arg(text, args({x, y, wrapWidth})));
    // Font size and bold are added, after the colour, only while recordState is set.
    if (recordState) {
        calls_.last() += QStringLiteral(" size=") + num(FontSize);
        if (Bold) {
            calls_.last() += QStringLiteral(" bold");
        }
    }
}
void RecordingGraphics::Translate(double dx, double dy) {
    // Transforms carry no colour.
    record(QStringLiteral("Translate(%1)").arg(args({dx, dy})), false);
}
void RecordingGraphics::Rotate(double radians) {
    // The angle is recorded in radians, as given.
    record(QStringLiteral("Rotate(%1)").arg(num(radians)), false);
}
