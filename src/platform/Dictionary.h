#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// The cell tooltips of one table row: column number to text, in ascending order of the
// numbers. The few entries of a row lie side by side, so a row costs one allocation and
// not one per entry; entries that arrive in ascending order are simply appended.
class Dictionary {
  public:
    using key_type = std::int64_t;
    using mapped_type = QString;
    using value_type = std::pair<key_type, QString>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    // The text under the key, made empty when the key is new.
    QString& operator[](key_type key) {
        if (entries_.empty() || entries_.back().first < key) {
            return entries_.emplace_back(key, QString()).second;
        }
        const auto at = lowerBound(key);
        if (at != entries_.end() && at->first == key) {
            return at->second;
        }
        return entries_.emplace(at, key, QString())->second;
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
        const auto at = lowerBound(key);
        return at != entries_.end() && at->first == key ? at : entries_.end();
    }
    const_iterator find(key_type key) const { return const_cast<Dictionary*>(this)->find(key); }
    bool contains(key_type key) const { return find(key) != end(); }
    std::size_t count(key_type key) const { return contains(key) ? 1 : 0; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(std::size_t n) { entries_.reserve(n); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_reverse_iterator rbegin() const { return entries_.rbegin(); }
    const_reverse_iterator rend() const { return entries_.rend(); }

    friend bool operator==(const Dictionary&, const Dictionary&) = default;

  private:
    iterator lowerBound(key_type key) {
        return std::lower_bound(
            entries_.begin(), entries_.end(), key,
            [](const value_type& entry, key_type wanted) { return entry.first < wanted; });
    }

    std::vector<value_type> entries_;
};
