// GroupCache: the shared store of drawing groups' pixels that PainterGraphics draws again.

#pragma once

#include <QByteArray>
#include <QHash>
#include <list>
#include <vector>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/KeptPicture.h"

// The pixels of drawing groups (Graphics::DrawGroup) kept from paint to paint, with the
// drawing state each group leaves. A group is kept the third time it comes: drawing its
// picture costs more than drawing it, so a group that changes with every paint, or one
// that comes only in the two paints that a step of the splitter makes, is never kept.
// The pictures together stay within a budget of bytes; to make room, the least recently
// used go, but not those used in the last few rounds of finds: when the groups of one
// paint need more than the budget, the first of them stay kept and the rest are drawn
// each time, rather than each pushing out the next. For sequences of groups
// (Graphics::DrawGroups) it keeps which groups came in the paint before.
class GroupCache {
  public:
    struct Entry {
        bool drawDirectly = false;  // the group strays outside its bounds
        KeptPicture picture;        // what the group paints, placed within the group's area
        Graphics::DrawingState stateAfter;
    };

    static GroupCache& instance();

    // The entry of the key, or null. The pointer holds until the next call.
    const Entry* find(const QByteArray& key);
    // Notes that the key came; whether it came often enough before for its picture to be
    // kept now.
    bool admits(const QByteArray& key);
    // The hashes of the groups of the sequence (Graphics::DrawGroups) that hash stands
    // for as they came in its paint before, empty the first time; keeps these instead.
    std::vector<size_t> swapSequence(size_t sequence, std::vector<size_t> groups);
    // Whether a picture of that many bytes may be kept; makes room for it if so.
    bool makeRoom(qsizetype bytes);
    // Keeps the entry; makeRoom must have said yes for its picture.
    void insert(const QByteArray& key, Entry entry);
    void clear();
    qsizetype bytes() const { return bytes_; }
    qsizetype count() const { return index_.size(); }

    static constexpr qsizetype kBudgetBytes = 32 * 1024 * 1024;
    static constexpr qsizetype kMaxEntryBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kSeenKeys = 16384;  // per generation of keys not yet kept
    static constexpr int kAdmitAfter = 2;          // times a key came before it is kept
    static constexpr qsizetype kSequences = 64;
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
    // How often each key not kept came, newer and older generation.
    QHash<size_t, int> seen_;
    QHash<size_t, int> seenBefore_;
    QHash<size_t, std::vector<size_t>> sequences_;
};
