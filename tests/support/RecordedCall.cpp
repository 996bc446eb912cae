// Parsing recorded drawing calls: see RecordedCall.h.
#include "support/RecordedCall.h"

#include <QRegularExpression>
#include <cmath>

RecordedCall RecordedCall::parse(const QString& call) {
    // Name from word characters, then optional parentheses holding an optional quoted text with
    // its comma and the comma-separated numbers, an optional rgba colour, and the rest as state:
    // "FillOval(1,2,3,4) rgba(0,0,0,255)" gives name "FillOval", args {1,2,3,4}, that colour and
    // an empty state.
    static const QRegularExpression pattern(QString::fromLatin1(
        R"re(^(\w+)(?:\((?:"(.*)",)?([^)]*)\))?(?: (rgba\([^)]*\)))?\s*(.*)$)re"));
    RecordedCall parsed;
    const QRegularExpressionMatch m = pattern.match(call);
    // A string the pattern cannot take apart becomes the name, with every other field empty.
    if (!m.hasMatch()) {
        parsed.name = call;
        return parsed;
    }
    parsed.name = m.captured(1);
    parsed.text = m.captured(2);
    const QString args = m.captured(3);
    if (!args.isEmpty()) {
        for (const QString& a : args.split(u',')) {
            parsed.args.append(a.toDouble());
        }
    }
    parsed.color = m.captured(4);
    parsed.state = m.captured(5);
    return parsed;
}

QList<RecordedCall> RecordedCall::parseAll(const QStringList& calls) {
    QList<RecordedCall> parsed;
    for (const QString& call : calls) {
        parsed.append(parse(call));
    }
    return parsed;
}

bool RecordedCall::argsNear(std::initializer_list<double> expected, double tolerance) const {
    // A different count of numbers never matches, whatever the tolerance.
    if (static_cast<qsizetype>(expected.size()) != args.size()) {
        return false;
    }
    int i = 0;
    for (double e : expected) {
        // Written as a negated <= so that a NaN on either side counts as a mismatch.
        if (!(std::abs(args[i] - e) <= tolerance)) {
            return false;
        }
        ++i;
    }
    return true;
}

QString RecordedCall::describe() const {
    QStringList numbers;
    for (double a : args) {
        numbers.append(QString::number(a, 'f', 3));
    }
    QString out = name + u'(';
    // The quoted text appears only when there is one, as in the recorded form.
    if (!text.isEmpty()) {
        out += u'"' + text + QStringLiteral("\",");
    }
    return out + numbers.join(u',') + QStringLiteral(") ") + color + u' ' + state;
}
