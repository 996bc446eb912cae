// TextCache: widths and glyph layouts of drawn texts, shared by every PainterGraphics.

#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Texts measured and laid out once and kept from paint to paint: the diagrams draw the
// same labels on every paint, and laying a text out costs as much as drawing its glyphs.
// Entries are found by font (at the resolution of the device it is used on) and text.
// The cache is bounded: when the newer of its two generations is full, the older one is
// dropped, so the texts of the last paints stay and texts no longer drawn go.
class TextCache {
  public:
    struct Entry {
        std::optional<double> width;                // horizontal advance
        int drawn = 0;                              // 2: drawn again, glyphRuns was tried
        std::optional<QList<QGlyphRun>> glyphRuns;  // one line, the baseline at y = 0
    };

    static TextCache& instance();

    // A number for the font at the device resolution dpi in the layout direction, the
    // same for equal arguments as long as epoch() stays the same.
    int fontId(const QFont& font, int dpi, Qt::LayoutDirection direction);
    int epoch() const { return epoch_; }
    // QFont::key of the font; the key of the font asked for last is kept, as the cells of
    // a table ask for the same font again and again.
    const QString& fontKey(const QFont& font);
    // The entry of the text in the font fontId gave; empty the first time. The reference
    // holds until the next call.
    Entry& entry(int fontId, const QString& text);
    void clear();
    qsizetype size() const { return current_.size() + previous_.size(); }

    static constexpr qsizetype kGenerationSize = 4096;
    static constexpr qsizetype kMaxFonts = 256;

  private:
    using Key = std::pair<int, QString>;
    QHash<Key, Entry> current_;
    QHash<Key, Entry> previous_;
    QHash<QString, int> fonts_;
    QFont keyedFont_;  // the font fontKey was asked for last, and its key
    QString keyedFontKey_;
    bool keyed_ = false;
    struct LastFont {  // the arguments fontId was called with last, and its answer
        QFont font;
        int dpi;
        Qt::LayoutDirection direction;
        int id;
    };
    std::optional<LastFont> lastFont_;
    int epoch_ = 0;  // counts the clears, which renumber the fonts
};
