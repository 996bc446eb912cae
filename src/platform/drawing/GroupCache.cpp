// The store of kept drawing groups: see GroupCache.h.

#include "platform/drawing/GroupCache.h"

GroupCache& GroupCache::instance() {
    static GroupCache cache;
    return cache;
}

const GroupCache::Entry* GroupCache::find(const QByteArray& key) {
    ++uses_;
    const auto found = index_.constFind(key);
    if (found == index_.constEnd()) {
        return nullptr;
    }
    const Nodes::iterator node = *found;
    nodes_.splice(nodes_.begin(), nodes_, node);
    node->lastUse = uses_;
    return &node->entry;
}

bool GroupCache::admits(const QByteArray& key) {
    const size_t hash = qHash(key);
    auto found = seen_.find(hash);
    if (found == seen_.end()) {
        int before = 0;
        if (const auto old = seenBefore_.constFind(hash); old != seenBefore_.constEnd()) {
            before = *old;
            seenBefore_.erase(old);
        }
        if (seen_.size() >= kSeenKeys) {
            seenBefore_ = std::move(seen_);
            seen_.clear();
        }
        found = seen_.insert(hash, before);
    }
    if (*found < kAdmitAfter) {
        ++*found;
        return false;
    }
    seen_.erase(found);  // kept from now on, or given up for want of room
    return true;
}

std::vector<size_t> GroupCache::swapSequence(size_t sequence, std::vector<size_t> groups) {
    const auto found = sequences_.find(sequence);
    if (found != sequences_.end()) {
        std::swap(*found, groups);
        return groups;
    }
    if (sequences_.size() >= kSequences) {
        sequences_.clear();
    }
    sequences_.insert(sequence, std::move(groups));
    return {};
}

bool GroupCache::makeRoom(qsizetype bytes) {
    if (bytes > kMaxEntryBytes) {
        return false;
    }
    // An entry used within the last few rounds of finding every entry belongs to the
    // paints going on; pushing it out would only push out the next one in turn.
    const auto recent = [this](const Node& node) {
        return uses_ - node.lastUse < static_cast<quint64>(kRecentRounds * index_.size());
    };
    while (bytes_ + bytes > kBudgetBytes) {
        if (nodes_.empty() || recent(nodes_.back())) {
            return false;
        }
        bytes_ -= nodes_.back().entry.picture.image.sizeInBytes();
        index_.remove(nodes_.back().key);
        nodes_.pop_back();
    }
    return true;
}

void GroupCache::insert(const QByteArray& key, Entry entry) {
    const auto old = index_.constFind(key);
    if (old != index_.constEnd()) {
        bytes_ -= (*old)->entry.picture.image.sizeInBytes();
        nodes_.erase(*old);
        index_.erase(old);
    }
    bytes_ += entry.picture.image.sizeInBytes();
    // The key may only borrow its bytes; the cache keeps a copy.
    nodes_.push_front(Node{QByteArray(key.constData(), key.size()), std::move(entry), uses_});
    index_.insert(nodes_.front().key, nodes_.begin());
}

void GroupCache::clear() {
    nodes_.clear();
    index_.clear();
    bytes_ = 0;
    seen_.clear();
    seenBefore_.clear();
    sequences_.clear();
}
