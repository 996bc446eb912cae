/*
 * Keeps entries per font and text in two generations. When the current generation fills, it
 * becomes the previous one, and an entry found there moves back into the current one. A text
 * unused for a whole generation therefore drops out. Fonts map to small ids, and the ids restart
 * when the font table fills.
 */
#include "platform/TextCache.h"

TextCache& TextCache::instance() {
    static TextCache cache;
    return cache;
}

int TextCache::fontId(const QFont& font, int dpi, Qt::LayoutDirection direction) {
    // The font's own key, the dots per inch and the layout direction all go into the key, so the
    // same font at another resolution or direction gets its own id.
    const QString key = font.key() + QLatin1Char('@') + QString::number(dpi) + QLatin1Char('/') +
                        QString::number(static_cast<int>(direction));
    const auto found = fonts_.constFind(key);
    if (found != fonts_.constEnd()) {
        return *found;
    }
    if (fonts_.size() >= kMaxFonts) {
        clear();  // the ids start again, so no entry may outlive them
    }
    const int id = static_cast<int>(fonts_.size());
    fonts_.insert(key, id);
    return id;
}

TextCache::Entry& TextCache::entry(int fontId, const QString& text) {
    const Key key(fontId, text);
    const auto found = current_.find(key);
    if (found != current_.end()) {
        return *found;
    }
    if (current_.size() >= kGenerationSize) {
        previous_ = std::move(current_);
        current_.clear();
    }
    // A key that is new to both generations starts with a default Entry.
    Entry kept;
    const auto old = previous_.find(key);
    if (old != previous_.end()) {
        kept = std::move(*old);
        previous_.erase(old);
    }
    return *current_.insert(key, std::move(kept));
}

void TextCache::clear() {
    current_.clear();
    previous_.clear();
    fonts_.clear();
    ++epoch_;
}
