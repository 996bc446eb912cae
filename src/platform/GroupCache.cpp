#include "platform/GroupCache.h"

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

bool GroupCache::seenBefore(const QByteArray& key) {
    const size_t hash = qHash(key);
    if (seen_.contains(hash) || seenBefore_.contains(hash)) {
        return true;
    }
    if (seen_.size() >= kSeenKeys) {
        seenBefore_ = std::move(seen_);
        seen_.clear();
    }
    seen_.insert(hash);
    return false;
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
        bytes_ -= nodes_.back().entry.image.sizeInBytes();
        index_.remove(nodes_.back().key);
        nodes_.pop_back();
    }
    return true;
}

void GroupCache::insert(const QByteArray& key, Entry entry) {
    const auto old = index_.constFind(key);
    if (old != index_.constEnd()) {
        bytes_ -= (*old)->entry.image.sizeInBytes();
        nodes_.erase(*old);
        index_.erase(old);
    }
    bytes_ += entry.image.sizeInBytes();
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
}
