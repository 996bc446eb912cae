// Filtering inserted text: see ListBoxInsertFilter.h.

#include "platform/listbox/ListBoxInsertFilter.h"

#include <algorithm>

namespace {

// Covers C0 controls, DEL and the C1 range, and the Unicode line and paragraph separators.
bool neverInserted(QChar ch) {
    const char16_t c = ch.unicode();
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

// The stretch of `before` that was replaced (start, removed) and the text that took its place.
struct Change {
    int start = 0;
    int removed = 0;
    QString inserted;
};

// A selection that explains the edit wins. For example, with "abcd", selection (1, 2) and result
// "aXd", the head is "a", the tail is "d" and the inserted text is "X". Otherwise the common
// prefix and suffix are stripped. The suffix is capped at shorter - prefix so the two cannot
// overlap: "aa" becoming "aaa" gives prefix 2, suffix 0 and "a" inserted at 2.
Change locateChange(const QString& before, int selStart, int selLength, const QString& after) {
    const int oldSize = static_cast<int>(before.size());
    const int newSize = static_cast<int>(after.size());
    if (selStart >= 0 && selLength >= 0 && selStart + selLength <= oldSize) {
        const QString head = before.left(selStart);
        const QString tail = before.mid(selStart + selLength);
        if (newSize >= head.size() + tail.size() && after.startsWith(head) &&
            after.endsWith(tail)) {
            return {selStart, selLength,
                    after.mid(selStart, newSize - static_cast<int>(head.size() + tail.size()))};
        }
    }
    int prefix = 0;
    const int shorter = std::min(oldSize, newSize);
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    int suffix = 0;
    while (suffix < shorter - prefix &&
           before[oldSize - 1 - suffix] == after[newSize - 1 - suffix]) {
        ++suffix;
    }
    return {prefix, oldSize - prefix - suffix, after.mid(prefix, newSize - prefix - suffix)};
}

}  // namespace

FilteredEdit FilterInsertion(const QString& before, int selStart, int selLength,
                             const QString& after, const InsertDecision& decide) {
    // An unchanged text puts the caret at the end of the selection, clamped into the text.
    if (after == before) {
        return {after, std::clamp(selStart + selLength, 0, static_cast<int>(after.size()))};
    }
    const Change change = locateChange(before, selStart, selLength, after);
    // A pure removal stands, with the caret where the removed stretch began.
    if (change.inserted.isEmpty()) {
        return {after, change.start};
    }
    QString text = before;
    int start = change.start;
    int length = change.removed;
    bool tookAny = false;
    // The first character that is taken replaces the whole replaced stretch; length then drops to
    // 0, so later ones go in after it.
    for (const QChar ch : change.inserted) {
        if (neverInserted(ch)) {
            continue;
        }
        const std::optional<QChar> taken = decide(text, start, length, ch);
        if (!taken || neverInserted(*taken)) {
            continue;
        }
        text = text.left(start) + *taken + text.mid(start + length);
        ++start;
        length = 0;
        tookAny = true;
    }
    // When every character is refused, the caret goes after the stretch that the edit would have
    // replaced.
    if (!tookAny) {
        return {before, change.start + change.removed};
    }
    return {text, start};
}
