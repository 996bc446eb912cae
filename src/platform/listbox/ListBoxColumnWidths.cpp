// Reading column width lists: see ListBoxColumnWidths.h.

#include "platform/listbox/ListBoxColumnWidths.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/base/Text.h"

namespace {

struct Entry {
    double pixels = 0;  // fixed width, when share is 0
    double share = 0;   // weight of a "*" entry
};

// A "*" entry with an empty or non-numeric weight counts as 1, and negative values clamp to 0;
// "12.5%" of 400 available pixels gives 50; anything unreadable takes one share.
Entry parseEntry(const QString& raw, int available) {
    const QString text = raw.trimmed();
    if (text.endsWith(u'*')) {
        const QString weight = text.chopped(1).trimmed();
        const double w = weight.isEmpty() ? 1.0 : (IsNumeric(weight) ? Val(weight) : 1.0);
        return Entry{0, std::max(w, 0.0)};
    }
    if (text.endsWith(u'%')) {
        const QString number = text.chopped(1).trimmed();
        if (IsNumeric(number)) {
            return Entry{std::max(Val(number), 0.0) * available / 100.0, 0};
        }
    } else if (IsNumeric(text)) {
        return Entry{std::max(Val(text), 0.0), 0};
    }
    return Entry{0, 1.0};
}

}  // namespace

std::vector<int> ListBoxColumnWidths(const QString& widths, int columns, int available) {
    columns = std::max(columns, 0);
    available = std::max(available, 0);
    // An empty list yields no entries, so every column takes one share.
    const QStringList raw = widths.trimmed().isEmpty() ? QStringList() : widths.split(u',');
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(columns));
    double fixed = 0;
    double shares = 0;
    for (int i = 0; i < columns; ++i) {
        const Entry e = i < raw.size() ? parseEntry(raw[i], available) : Entry{0, 1.0};
        fixed += e.pixels;
        shares += e.share;
        entries.push_back(e);
    }
    // When fixed widths exceed the available width, shared columns get 0.
    const double left = std::max(available - fixed, 0.0);

    // Round the running edge, not each width, so that rounding errors do not add up.
    std::vector<int> result;
    result.reserve(entries.size());
    double edge = 0;
    int placed = 0;
    for (const Entry& e : entries) {
        // shares is positive whenever an entry has a share, so this never divides by zero.
        edge += e.share > 0 ? left * e.share / shares : e.pixels;
        // Three "*" over 100 pixels: edges 33.3, 66.7 and 100 round to 33, 67 and 100, giving
        // widths 33, 34 and 33; the 1e9 cap keeps the rounded value within int.
        const int next = static_cast<int>(std::lround(std::min(edge, 1e9)));
        result.push_back(std::max(next - placed, 0));
        placed = std::max(next, placed);
    }
    return result;
}
