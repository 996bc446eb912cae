// Matching recorded drawing calls: see CallMatching.h.
#include "support/CallMatching.h"

#include <QStringList>

// Only the arguments are compared within the tolerance; name, colour text (in the colorText
// format), state and text must be equal exactly. The message shows the call as recorded next to
// the wanted numbers at three decimals.
QString mismatch(const RecordedCall& c, const QString& name, std::initializer_list<double> args,
                 Color color, const QString& state, const QString& text, double tolerance) {
    if (c.name != name || !c.argsNear(args, tolerance) ||
        c.color != RecordingGraphics::colorText(color) || c.state != state || c.text != text) {
        QStringList want;
        for (double a : args) {
            want.append(QString::number(a, 'f', 3));
        }
        return QStringLiteral("got %1, want %2(%3) %4 %5 \"%6\"")
            .arg(c.describe(), name, want.join(u','), RecordingGraphics::colorText(color), state,
                 text);
    }
    return QString();
}

// Keeps the recorded order, so a test can index the n-th call of one kind.
QList<RecordedCall> named(const QList<RecordedCall>& calls, const QString& name) {
    QList<RecordedCall> found;
    for (const RecordedCall& c : calls) {
        if (c.name == name) {
            found.append(c);
        }
    }
    return found;
}
