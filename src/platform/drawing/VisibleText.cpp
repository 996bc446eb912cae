// Cutting long texts to their visible part: see VisibleText.h.

#include "platform/drawing/VisibleText.h"

#include <algorithm>

namespace {

constexpr qsizetype kChunk = 64;  // characters measured at a time
constexpr qsizetype kSpare = 64;

// The most characters that a box of the room can show.
qsizetype mostShown(double room) {
    return room > 0 ? static_cast<qsizetype>(std::min(room, 1e7)) + kSpare : kSpare;
}

}  // namespace

QString VisibleHead(const QString& text, double room, const TextWidthOf& widthOf) {
    const qsizetype most = mostShown(room);
    if (text.size() <= most) {
        return text;
    }
    double measured = 0;
    qsizetype taken = 0;
    while (taken < most && measured < room) {
        qsizetype n = std::min(kChunk, most - taken);
        if (text[taken + n - 1].isHighSurrogate()) {
            ++n;  // the text is longer than `most`, so its pair is there
        }
        measured += widthOf(text.mid(taken, n));
        taken += n;
    }
    return text.left(taken);
}

QString VisibleTail(const QString& text, double room, const TextWidthOf& widthOf) {
    const qsizetype most = mostShown(room);
    const qsizetype size = text.size();
    if (size <= most) {
        return text;
    }
    double measured = 0;
    qsizetype taken = 0;
    while (taken < most && measured < room) {
        qsizetype n = std::min(kChunk, most - taken);
        if (text[size - taken - n].isLowSurrogate()) {
            ++n;
        }
        measured += widthOf(text.mid(size - taken - n, n));
        taken += n;
    }
    return text.right(taken);
}
