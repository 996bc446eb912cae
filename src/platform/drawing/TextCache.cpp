// The cache of measured and laid-out texts: see TextCache.h.

#include "platform/drawing/TextCache.h"

// A function-local static gives one cache shared by every caller, created on first use.
TextCache& TextCache::instance() {
    static TextCache cache;
    return cache;
}

const QString& TextCache::fontKey(const QFont& font) {
    // keyed_ is needed because a default QFont may equal the font asked for, and its key has not
    // been computed yet.
    if (!keyed_ || !(keyedFont_ == font)) {
        keyedFont_ = font;
        keyedFontKey_ = font.key();
        keyed_ = true;
    }
    return keyedFontKey_;
}

int TextCache::fontId(const QFont& font, int dpi, Qt::LayoutDirection direction) {
    if (lastFont_ && lastFont_->dpi == dpi && lastFont_->direction == direction &&
        lastFont_->font == font) {
        return lastFont_->id;
    }
    // A key such as the font key plus "@96/0" tells the same font apart at other resolutions and
    // directions.
    const QString key = fontKey(font) + QLatin1Char('@') + QString::number(dpi) + QLatin1Char('/') +
                        QString::number(static_cast<int>(direction));
    const auto found = fonts_.constFind(key);
    int id = 0;
    if (found != fonts_.constEnd()) {
        id = *found;
    } else {
        // Ids equal the count of fonts at insertion (0, 1, 2, ...); once 256 are known, everything
        // is cleared and numbering restarts at 0.
        if (fonts_.size() >= kMaxFonts) {
            clear();  // the ids start again, so no entry may outlive them
        }
        id = static_cast<int>(fonts_.size());
        fonts_.insert(key, id);
    }
    lastFont_ = LastFont{font, dpi, direction, id};
    return id;
}

TextCache::Entry& TextCache::entry(int fontId, const QString& text) {
    const Key key(fontId, text);
    const auto found = current_.find(key);
    if (found != current_.end()) {
        return *found;
    }
    // A full current generation becomes the previous one and the old previous is dropped.
    if (current_.size() >= kGenerationSize) {
        previous_ = std::move(current_);
        current_.clear();
    }
    Entry kept;
    const auto old = previous_.find(key);
    // An entry found in the older generation moves into the current one, so texts still drawn
    // survive the next rotation.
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
    lastFont_.reset();
    // The epoch rises so holders of old font ids know to ask again.
    ++epoch_;
}
