#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/BlockPool.h"

namespace fox::rt {

// A key type that a map's comparison takes besides its own key: only with a transparent comparison.
template <class KK, class K, class Compare>
concept SortedMapLookup = requires {
    typename Compare::is_transparent;
}
&&!std::is_same_v<std::remove_cvref_t<KK>, K>;

// A map kept in ascending key order in one sorted array of (key, value) pairs: the part of std::map's
// interface that records use, for maps whose order is their key order. A decoded map is one block
// rather than a node per entry, and iterating it walks memory in order; a small map's block comes from
// the block pool, so the many maps of a few entries that a record holds cost no call to the allocator.
//
// Iterators, pointers and references are invalidated as a std::vector's are, not as a std::map's:
// inserting invalidates those at or after the new entry (all of them when the array grows), and erasing
// invalidates those at or after the erased entry. erase(it) returns the iterator to the next entry, so
// the erase-while-iterating loop of std::map works unchanged; inserting while iterating does not.
// Keys are reachable through iterators as non-const: changing one breaks the order.
template <class K, class V, class Compare = std::less<K>>
class SortedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using key_compare = Compare;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using storage_type = std::vector<value_type, PoolAllocator<value_type>>;
    using iterator = typename storage_type::iterator;
    using const_iterator = typename storage_type::const_iterator;
    using reverse_iterator = typename storage_type::reverse_iterator;
    using const_reverse_iterator = typename storage_type::const_reverse_iterator;

    SortedMap() = default;
    explicit SortedMap(const Compare& compare) : compare_(compare) {}
    // As std::map's: the first of repeated keys is kept.
    template <class InputIt>
    SortedMap(InputIt first, InputIt last, const Compare& compare = Compare()) : compare_(compare) {
        entries_.assign(first, last);
        if (!RestoreOrder()) DropRepeatedKeys();
    }
    SortedMap(std::initializer_list<value_type> items, const Compare& compare = Compare())
        : SortedMap(items.begin(), items.end(), compare) {}

    key_compare key_comp() const { return compare_; }

    iterator begin() noexcept { return entries_.begin(); }
    iterator end() noexcept { return entries_.end(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator cbegin() const noexcept { return entries_.cbegin(); }
    const_iterator cend() const noexcept { return entries_.cend(); }
    reverse_iterator rbegin() noexcept { return entries_.rbegin(); }
    reverse_iterator rend() noexcept { return entries_.rend(); }
    const_reverse_iterator rbegin() const noexcept { return entries_.rbegin(); }
    const_reverse_iterator rend() const noexcept { return entries_.rend(); }

    bool empty() const noexcept { return entries_.empty(); }
    size_type size() const noexcept { return entries_.size(); }
    size_type capacity() const noexcept { return entries_.capacity(); }
    void reserve(size_type count) { entries_.reserve(count); }
    void clear() noexcept { entries_.clear(); }
    void swap(SortedMap& other) noexcept {
        using std::swap;
        swap(entries_, other.entries_);
        swap(compare_, other.compare_);
    }

    // Each lookup takes a K, or anything the comparison takes when it is transparent (std::less<>).
    iterator lower_bound(const K& key) { return LowerBound(*this, key); }
    const_iterator lower_bound(const K& key) const { return LowerBound(*this, key); }
    iterator upper_bound(const K& key) { return UpperBound(*this, key); }
    const_iterator upper_bound(const K& key) const { return UpperBound(*this, key); }
    std::pair<iterator, iterator> equal_range(const K& key) { return EqualRange(*this, key); }
    std::pair<const_iterator, const_iterator> equal_range(const K& key) const {
        return EqualRange(*this, key);
    }
    iterator find(const K& key) { return Find(*this, key); }
    const_iterator find(const K& key) const { return Find(*this, key); }
    bool contains(const K& key) const { return Find(*this, key) != end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }
    // std::out_of_range when the key is missing.
    V& at(const K& key) { return At(*this, key); }
    const V& at(const K& key) const { return At(*this, key); }

    template <class KK>
    requires SortedMapLookup<KK, K, Compare> iterator lower_bound(const KK& key) {
        return LowerBound(*this, key);
    }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> const_iterator lower_bound(const KK& key)
    const { return LowerBound(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> iterator upper_bound(const KK& key) {
        return UpperBound(*this, key);
    }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> const_iterator upper_bound(const KK& key)
    const { return UpperBound(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> std::pair<iterator, iterator> equal_range(const KK& key) {
        return EqualRange(*this, key);
    }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> std::pair<const_iterator, const_iterator> equal_range(
        const KK& key)
    const { return EqualRange(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> iterator find(const KK& key) { return Find(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> const_iterator find(const KK& key)
    const { return Find(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare>
    bool contains(const KK& key) const { return Find(*this, key) != end(); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> size_type count(const KK& key)
    const { return contains(key) ? 1 : 0; }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare> V& at(const KK& key) { return At(*this, key); }
    template <class KK>
    requires SortedMapLookup<KK, K, Compare>
    const V& at(const KK& key) const { return At(*this, key); }

    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // As std::map's: nothing changes when the key is present, and the iterator is to the entry that
    // holds it.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        return TryEmplace(key, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        return TryEmplace(std::move(key), std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        value_type entry(std::forward<Args>(args)...);
        iterator it = lower_bound(entry.first);
        if (it != end() && !compare_(entry.first, it->first)) return {it, false};
        return {entries_.insert(it, std::move(entry)), true};
    }
    std::pair<iterator, bool> insert(const value_type& entry) {
        return try_emplace(entry.first, entry.second);
    }
    std::pair<iterator, bool> insert(value_type&& entry) {
        return try_emplace(std::move(entry.first), std::move(entry.second));
    }

    // The iterator to the entry after the erased ones.
    iterator erase(const_iterator it) { return entries_.erase(it); }
    iterator erase(iterator it) { return entries_.erase(it); }
    iterator erase(const_iterator first, const_iterator last) { return entries_.erase(first, last); }
    size_type erase(const K& key) {
        iterator it = find(key);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }
    template <class Pred>
    friend size_type erase_if(SortedMap& map, Pred pred) {
        return std::erase_if(map.entries_, pred);
    }

    // For readers whose input is almost always in key order: appends without searching, leaving the
    // order to the caller; RestoreOrder() makes it a map again.
    template <class... Args>
    value_type& AppendUnordered(Args&&... args) {
        return entries_.emplace_back(std::forward<Args>(args)...);
    }
    // Sorts stably by key; false when two entries share a key (both are kept, the first appended first).
    bool RestoreOrder() {
        const auto below = [this](const value_type& a, const value_type& b) {
            return compare_(a.first, b.first);
        };
        if (!std::is_sorted(begin(), end(), below)) std::stable_sort(begin(), end(), below);
        return std::adjacent_find(begin(), end(), [this](const value_type& a, const value_type& b) {
                   return !compare_(a.first, b.first);
               }) == end();
    }

    // Same keys with equal values, as std::map's.
    friend bool operator==(const SortedMap& a, const SortedMap& b) { return a.entries_ == b.entries_; }

private:
    // One body for the const and non-const lookups, by K or by a transparent key.
    template <class Self, class KK>
    static auto LowerBound(Self& self, const KK& key) {
        return std::lower_bound(self.begin(), self.end(), key, [&self](const value_type& entry, const KK& k) {
            return self.compare_(entry.first, k);
        });
    }
    template <class Self, class KK>
    static auto UpperBound(Self& self, const KK& key) {
        return std::upper_bound(self.begin(), self.end(), key, [&self](const KK& k, const value_type& entry) {
            return self.compare_(k, entry.first);
        });
    }
    template <class Self, class KK>
    static auto Find(Self& self, const KK& key) {
        auto it = LowerBound(self, key);
        return it != self.end() && !self.compare_(key, it->first) ? it : self.end();
    }
    template <class Self, class KK>
    static auto EqualRange(Self& self, const KK& key) {
        // As std::map's: a missing key gives the empty range where it would go.
        auto it = LowerBound(self, key);
        const bool found = it != self.end() && !self.compare_(key, it->first);
        return std::pair(it, found ? std::next(it) : it);
    }
    template <class Self, class KK>
    static auto& At(Self& self, const KK& key) {
        auto it = Find(self, key);
        if (it == self.end()) throw std::out_of_range("SortedMap::at: no such key");
        return it->second;
    }

    template <class KK, class... Args>
    std::pair<iterator, bool> TryEmplace(KK&& key, Args&&... args) {
        iterator it = lower_bound(key);
        if (it != end() && !compare_(key, it->first)) return {it, false};
        return {entries_.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<KK>(key)),
                                 std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }

    // After a stable sort: the first entry of each key stays.
    void DropRepeatedKeys() {
        entries_.erase(std::unique(begin(), end(),
                                   [this](const value_type& a, const value_type& b) {
                                       return !compare_(a.first, b.first);
                                   }),
                       end());
    }

    storage_type entries_;
    [[no_unique_address]] Compare compare_{};
};

}  // namespace fox::rt
