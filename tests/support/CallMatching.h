// Test helpers for recorded drawing calls: comparing a call with the expected one, picking
// calls by name, and text measures of the recording context.
#pragma once

#include <QList>
#include <QString>
#include <initializer_list>

#include "platform/base/Color.h"
#include "support/RecordedCall.h"
#include "support/RecordingGraphics.h"

// Empty when the call is the expected one, else what differs.
QString mismatch(const RecordedCall& c, const QString& name, std::initializer_list<double> args,
                 Color color, const QString& state = QString(), const QString& text = QString(),
                 double tolerance = 1e-6);

// The calls of that name, in their order.
QList<RecordedCall> named(const QList<RecordedCall>& calls, const QString& name);

// Text measures of the recording context at a font size.
struct TextMeasure {
    explicit TextMeasure(double size) : g(1, 1) { g.FontSize = size; }
    double w(const QString& text) const { return g.StringWidth(text); }
    double h() const { return g.TextHeight(); }
    RecordingGraphics g;
};
