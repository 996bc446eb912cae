#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <list>

#include "platform/Graphics.h"

// The pixels of drawing groups (Graphics::DrawGroup) kept from paint to paint, with the
// drawing state each group leaves. A group is kept the second time it comes, so a group
// drawn only once costs no memory. The pictures together stay within a budget of bytes;
// to make room, the least recently used go, but not those used in the last few rounds of
// finds: when the groups of one paint need more than the budget, the first of them stay
// kept and the rest are drawn each time, rather than each pushing out the next.
class GroupCache {
  public:
    struct Entry {
        bool drawDirectly = false;  // the group strays outside its bounds
        QImage image;               // what the group paints; null when it paints nothing
        QPoint at;                  // where the image goes, from the group's area
        Graphics::DrawingState stateAfter;
    };

    static GroupCache& instance();

    // The entry of the key, or null. The pointer holds until the next call.
    const Entry* find(const QByteArray& key);
    // Whether the key came before; it is noted for the next time.
    bool seenBefore(const QByteArray& key);
    // Whether a picture of that many bytes may be kept; makes room for it if so.
    bool makeRoom(qsizetype bytes);
    // Keeps the entry; makeRoom must have said yes for its picture.
    void insert(const QByteArray& key, Entry entry);
    void clear();
    qsizetype bytes() const { return bytes_; }
    qsizetype count() const { return index_.size(); }

    static constexpr qsizetype kBudgetBytes = 32 * 1024 * 1024;
    static constexpr qsizetype kMaxEntryBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kSeenKeys = 16384;  // per generation of keys seen once
    static constexpr qsizetype kRecentRounds = 4;

  private:
    struct Node {
        QByteArray key;
        Entry entry;
        quint64 lastUse;
    };
    using Nodes = std::list<Node>;

    Nodes nodes_;  // most recently used first
    QHash<QByteArray, Nodes::iterator> index_;
    qsizetype bytes_ = 0;
    quint64 uses_ = 0;  // counts the finds
    QSet<size_t> seen_;
    QSet<size_t> seenBefore_;
};
