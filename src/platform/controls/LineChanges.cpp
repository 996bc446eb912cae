// Finding changed lines: see LineChanges.h.

#include "platform/controls/LineChanges.h"

#include <QStringView>

namespace {

// Lines are views into text, so text must outlive them. A trailing "\n" gives an empty last line,
// so "a\n" has 2 lines and "" has 1.
std::vector<QStringView> linesOf(const QString& text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.push_back(QStringView(text).mid(start));
            return lines;
        }
        lines.push_back(QStringView(text).mid(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::optional<std::vector<LineChange>> ChangedLines(const QString& before, const QString& after) {
    const std::vector<QStringView> old = linesOf(before);
    const std::vector<QStringView> now = linesOf(after);
    // Texts with different line counts give nothing.
    if (old.size() != now.size()) {
        return std::nullopt;
    }
    std::vector<LineChange> changes;
    const int count = static_cast<int>(now.size());
    // Adjacent differing lines merge into one run. For example, "a\nb\nc\nd" → "a\nX\nY\nd" gives
    // firstLine 1, lineCount 2 and text "X\nY".
    for (int i = 0; i < count;) {
        if (old[i] == now[i]) {
            ++i;
            continue;
        }
        LineChange change;
        change.firstLine = i;
        change.text = now[i].toString();
        for (++i; i < count && old[i] != now[i]; ++i) {
            change.text += QLatin1Char('\n');
            change.text += now[i];
        }
        change.lineCount = i - change.firstLine;
        changes.push_back(std::move(change));
    }
    return changes;
}
