#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fox::rt {

// A hash map that enumerates exactly as the original runtime's Dictionary<K,V>: entries live in an
// array in the order they were added, a removed entry's slot goes on a free list, and the next Add
// takes the most recently freed slot, so the new entry enumerates where the removed one was. Clear
// starts over. State hashes and serialized dictionaries depend on this order.
//
// Removing during iteration is safe (slots never move); adding may reallocate and invalidates
// iterators, as with std::vector.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = size_t;

private:
    struct Entry {
        size_t hash = 0;
        int32_t next = -1;  // next entry of the bucket chain, or of the free list
        std::optional<value_type> item;
    };

    template <bool Const>
    class Iter {
        using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Dictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(Owner* d, size_t i) : d_(d), i_(i) { Skip(); }
        operator Iter<true>() const { return Iter<true>(d_, i_); }  // NOLINT

        reference operator*() const { return *d_->entries_[i_].item; }
        pointer operator->() const { return &*d_->entries_[i_].item; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++*this;
            return t;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }

    private:
        friend class Dictionary;
        void Skip() {
            while (d_ != nullptr && i_ < d_->entries_.size() && !d_->entries_[i_].item) ++i_;
        }
        Owner* d_ = nullptr;
        size_t i_ = 0;
    };

    template <bool Const, bool Keys>
    class View {
        using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;
        using Inner = Iter<Const>;

    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::conditional_t<Keys, K, V>;
            using difference_type = std::ptrdiff_t;
            using reference = std::conditional_t<Keys || Const, const value_type&, value_type&>;
            iterator() = default;
            explicit iterator(Inner it) : it_(it) {}
            reference operator*() const {
                if constexpr (Keys)
                    return it_->first;
                else
                    return it_->second;
            }
            iterator& operator++() {
                ++it_;
                return *this;
            }
            iterator operator++(int) {
                iterator t = *this;
                ++it_;
                return t;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }

        private:
            Inner it_;
        };
        explicit View(Owner* d) : d_(d) {}
        iterator begin() const { return iterator(d_->begin()); }
        iterator end() const { return iterator(d_->end()); }
        size_t size() const { return d_->Count(); }
        bool empty() const { return d_->Count() == 0; }

    private:
        Owner* d_;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    // Entries hold a const key, so copy assignment goes through a copy.
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) *this = Dictionary(other);
        return *this;
    }
    Dictionary& operator=(Dictionary&&) noexcept = default;
    Dictionary(std::initializer_list<value_type> items) {
        for (const value_type& kv : items) Add(kv.first, kv.second);
    }

    size_t Count() const { return count_ - free_count_; }
    size_t size() const { return Count(); }
    bool empty() const { return Count() == 0; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, entries_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, entries_.size()); }

    View<false, true> Keys() { return View<false, true>(this); }
    View<true, true> Keys() const { return View<true, true>(this); }
    View<false, false> Values() { return View<false, false>(this); }
    View<true, false> Values() const { return View<true, false>(this); }

    bool ContainsKey(const K& key) const { return FindIndex(key) >= 0; }
    bool contains(const K& key) const { return ContainsKey(key); }
    bool ContainsValue(const V& value) const {
        for (const value_type& kv : *this)
            if (kv.second == value) return true;
        return false;
    }

    bool TryGetValue(const K& key, V& out) const {
        const int32_t i = FindIndex(key);
        if (i < 0) return false;
        out = entries_[static_cast<size_t>(i)].item->second;
        return true;
    }
    // Pointer to the value, or nullptr.
    V* TryGetValue(const K& key) {
        const int32_t i = FindIndex(key);
        return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].item->second;
    }
    const V* TryGetValue(const K& key) const {
        const int32_t i = FindIndex(key);
        return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].item->second;
    }

    iterator find(const K& key) {
        const int32_t i = FindIndex(key);
        return i < 0 ? end() : iterator(this, static_cast<size_t>(i));
    }
    const_iterator find(const K& key) const {
        const int32_t i = FindIndex(key);
        return i < 0 ? end() : const_iterator(this, static_cast<size_t>(i));
    }

    // The original's indexer get: std::out_of_range when the key is missing.
    V& at(const K& key) {
        if (V* v = TryGetValue(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    const V& at(const K& key) const {
        if (const V* v = TryGetValue(key)) return *v;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }
    // Inserts a default value when the key is missing.
    V& operator[](const K& key) {
        const int32_t i = FindIndex(key);
        if (i >= 0) return entries_[static_cast<size_t>(i)].item->second;
        return Insert(key, V{})->second;
    }

    // std::invalid_argument when the key is present.
    void Add(const K& key, V value) {
        if (FindIndex(key) >= 0)
            throw std::invalid_argument("An item with the same key has already been added.");
        Insert(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (FindIndex(key) >= 0) return false;
        Insert(key, std::move(value));
        return true;
    }
    // Adds `key` (moved in, never copied) with a default value and returns that value to be filled in
    // place, or nullptr when the key is present (nothing changes then). For readers that build entries.
    V* TryAddDefault(K&& key) {
        const size_t h = HashOf(key);
        if (FindIndex(key, h) >= 0) return nullptr;
        return &Insert(std::move(key), V{}, h)->second;
    }
    // Room for `count` entries without growing; slots and enumeration order are untouched.
    void Reserve(size_t count) {
        if (count <= buckets_.size()) return;
        size_t size = 4;
        while (size < count) size *= 2;
        Rehash(size);
    }
    // The original's indexer set: replaces the value in its slot, or adds.
    void Set(const K& key, V value) {
        const int32_t i = FindIndex(key);
        if (i >= 0)
            entries_[static_cast<size_t>(i)].item->second = std::move(value);
        else
            Insert(key, std::move(value));
    }

    bool Remove(const K& key) { return RemoveImpl(key, nullptr); }
    bool Remove(const K& key, V& value) { return RemoveImpl(key, &value); }
    size_t erase(const K& key) { return Remove(key) ? 1 : 0; }

    void Clear() {
        entries_.clear();
        buckets_.assign(buckets_.size(), -1);
        count_ = 0;
        free_list_ = -1;
        free_count_ = 0;
    }
    void clear() { Clear(); }

    // Same keys with equal values; the order plays no part.
    friend bool operator==(const Dictionary& a, const Dictionary& b) {
        if (a.Count() != b.Count()) return false;
        for (const value_type& kv : a) {
            const V* v = b.TryGetValue(kv.first);
            if (v == nullptr || !(*v == kv.second)) return false;
        }
        return true;
    }

private:
    size_t HashOf(const K& key) const { return Hash{}(key); }
    size_t Bucket(size_t hash) const {
        // Fibonacci mixing spreads weak hashes (identity hashes of ints) over the power-of-two table.
        return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    int32_t FindIndex(const K& key) const { return buckets_.empty() ? -1 : FindIndex(key, HashOf(key)); }
    int32_t FindIndex(const K& key, size_t h) const {
        if (buckets_.empty()) return -1;
        for (int32_t i = buckets_[Bucket(h)]; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
            const Entry& e = entries_[static_cast<size_t>(i)];
            if (e.hash == h && Eq{}(e.item->first, key)) return i;
        }
        return -1;
    }

    template <class KK>
    value_type* Insert(KK&& key, V value) {
        const size_t h = HashOf(key);
        return Insert(std::forward<KK>(key), std::move(value), h);
    }
    template <class KK>
    value_type* Insert(KK&& key, V value, size_t h) {
        size_t index;
        if (free_count_ > 0) {
            index = static_cast<size_t>(free_list_);
            free_list_ = entries_[index].next;
            --free_count_;
        } else {
            if (count_ >= buckets_.size()) Grow();
            index = entries_.size();
            entries_.emplace_back();
            ++count_;
        }
        Entry& e = entries_[index];
        e.hash = h;
        e.item.emplace(std::forward<KK>(key), std::move(value));
        int32_t& head = buckets_[Bucket(h)];
        e.next = head;
        head = static_cast<int32_t>(index);
        return &*e.item;
    }

    bool RemoveImpl(const K& key, V* out) {
        if (buckets_.empty()) return false;
        const size_t h = HashOf(key);
        int32_t* link = &buckets_[Bucket(h)];
        for (int32_t i = *link; i >= 0;) {
            Entry& e = entries_[static_cast<size_t>(i)];
            if (e.hash == h && Eq{}(e.item->first, key)) {
                *link = e.next;
                if (out != nullptr) *out = std::move(e.item->second);
                e.item.reset();
                e.next = free_list_;
                free_list_ = i;
                ++free_count_;
                return true;
            }
            link = &e.next;
            i = e.next;
        }
        return false;
    }

    // Doubles the bucket table; entries keep their slots, so the enumeration order is untouched.
    void Grow() { Rehash(buckets_.empty() ? 4 : buckets_.size() * 2); }
    // A bucket table of `size` (a power of two) over the entries as they stand, with room for as many.
    void Rehash(size_t size) {
        if (size > static_cast<size_t>(INT32_MAX)) throw std::length_error("Dictionary is too large.");
        shift_ = 64;
        for (size_t s = size; s > 1; s >>= 1) --shift_;
        buckets_.assign(size, -1);
        entries_.reserve(size);
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.item) continue;  // a free slot (possible when reserving) is in no chain
            int32_t& head = buckets_[Bucket(e.hash)];
            e.next = head;
            head = static_cast<int32_t>(i);
        }
    }

    std::vector<Entry> entries_;
    std::vector<int32_t> buckets_;
    size_t count_ = 0;  // slots used so far, free ones included
    int32_t free_list_ = -1;
    size_t free_count_ = 0;
    int shift_ = 64;
};

}  // namespace fox::rt
