// RecordedCall: a drawing call written by RecordingGraphics, parsed back into its fields.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One call as RecordingGraphics writes it down, taken apart:
// DrawText("F1 = 25 kN, 30°",1.5,2,0) rgba(0,0,0,0) size=16
//   name "DrawText", text "F1 = 25 kN, 30°", args {1.5, 2, 0}, color "rgba(0,0,0,0)",
//   state "size=16".
struct RecordedCall {
    QString name;
    QString text;
    QList<double> args;
    QString color;
    QString state;

    static RecordedCall parse(const QString& call);
    static QList<RecordedCall> parseAll(const QStringList& calls);

    // True when the arguments match within the tolerance.
    bool argsNear(std::initializer_list<double> expected, double tolerance = 1e-3) const;
    // "name(args) color", the numbers at three decimals, for failure messages.
    QString describe() const;
};
