// Dictionary: a sorted, copy-on-write map from column number to text (a row's tooltips).

#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Object.h"

// The cell tooltips of one table row: column number to text, in ascending order of the
// numbers. The few entries of a row lie side by side, so a row costs one allocation and
// not one per entry; entries that arrive in ascending order are simply appended. Copies
// share the entries until one of them is changed. An object like any other, so that it
// can be handed where any object is taken.
class Dictionary : public Object {
  public:
    using key_type = std::int64_t;
    using mapped_type = QString;
    using value_type = std::pair<key_type, QString>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    // The text under the key, made empty when the key is new.
    QString& operator[](key_type key) {
        Entries& entries = own();
        if (entries.empty() || entries.back().first < key) {
            return entries.emplace_back(key, QString()).second;
        }
        const auto at = lowerBound(entries, key);
        if (at != entries.end() && at->first == key) {
            return at->second;
        }
        return entries.emplace(at, key, QString())->second;
    }
    // The text under the key; std::out_of_range when there is none.
    const QString& at(key_type key) const {
        const auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("Dictionary has no such key");
        }
        return found->second;
    }

    iterator find(key_type key) {
        Entries& entries = own();
        const auto at = lowerBound(entries, key);
        return at != entries.end() && at->first == key ? at : entries.end();
    }
    const_iterator find(key_type key) const {
        const Entries& entries = shared();
        const auto at = std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const value_type& entry, key_type wanted) { return entry.first < wanted; });
        return at != entries.end() && at->first == key ? at : entries.end();
    }
    bool contains(key_type key) const { return find(key) != end(); }
    std::size_t count(key_type key) const { return contains(key) ? 1 : 0; }

    std::size_t size() const { return shared().size(); }
    bool empty() const { return shared().empty(); }
    void reserve(std::size_t n) { own().reserve(n); }

    iterator begin() { return own().begin(); }
    iterator end() { return own().end(); }
    const_iterator begin() const { return shared().begin(); }
    const_iterator end() const { return shared().end(); }
    const_reverse_iterator rbegin() const { return shared().rbegin(); }
    const_reverse_iterator rend() const { return shared().rend(); }

    friend bool operator==(const Dictionary& a, const Dictionary& b) {
        return a.shared() == b.shared();
    }

  private:
    using Entries = std::vector<value_type>;

    const Entries& shared() const {
        static const Entries none;
        return entries_ ? *entries_ : none;
    }
    // The entries of this dictionary alone, to be changed.
    Entries& own() {
        if (!entries_) {
            entries_ = std::make_shared<Entries>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<Entries>(*entries_);
        }
        return *entries_;
    }
    static iterator lowerBound(Entries& entries, key_type key) {
        return std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const value_type& entry, key_type wanted) { return entry.first < wanted; });
    }

    std::shared_ptr<Entries> entries_;
};
