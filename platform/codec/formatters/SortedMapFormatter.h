#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/codec/Formatter.h"
#include "platform/codec/formatters/StringFormatter.h"
#include "runtime/SortedMap.h"

namespace fox::platform {

namespace codec {

// Whether `a` sorts before `b` in std::string's order (bytes unsigned, then the shorter first), a word
// at a time: keys of one map often share a long prefix, and a call to memcmp per key cost more than
// the rest of a small map's read.
inline bool TextBefore(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little) {
                x = __builtin_bswap64(x);
                y = __builtin_bswap64(y);
            }
            return x < y;
        }
    }
    for (; i < n; ++i) {
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
}

// The comparisons that order texts as std::string's operator< does.
template <class K, class C>
inline constexpr bool kTextOrder = std::is_same_v<K, std::string> &&
                                   (std::is_same_v<C, std::less<std::string>> ||
                                    std::is_same_v<C, std::less<>>);

}  // namespace codec

// The ordered maps of records: written in key order, as std::map was, so the bytes are the same. Our
// writers send keys ascending, so a read appends each entry into one block sized from the header, taken
// before the entries' own blocks (reading them into a scratch first, as a long list does, measured
// slower here); input from another writer out of order is sorted once at the end. A key read twice
// fails the read, as it does for every map.
template <class K, class V, class C>
struct Formatter<rt::SortedMap<K, V, C>> {
    using Map = rt::SortedMap<K, V, C>;
    using Entry = typename Map::value_type;

    static void Write(MessagePackWriter& w, const Map& map) { codec::MapFormatter<Map>::Write(w, map); }
    static void Json(JsonWriter& j, const Map& map) { codec::MapFormatter<Map>::Json(j, map); }

    static void Read(MessagePackReader& r, Map& map) {
        std::uint32_t n = r.ReadMapHeader();  // bounded by the bytes left
        r.EnterNested();
        map.clear();
        const C below = map.key_comp();
        try {
            size_t reserved = codec::ReserveBound<Entry>(n, r.Remaining());
            if (n != 0) codec::ChargeElements<Entry>(r, n, reserved);
            map.reserve(reserved);
            const bool ordered = ReadEntries(r, n, below, [&map](auto&&... args) -> Entry& {
                return map.AppendUnordered(std::forward<decltype(args)>(args)...);
            });
            Finish(r, map, ordered);
        } catch (...) {
            map.clear();  // never left out of order for a caller that keeps it
            throw;
        }
        r.LeaveNested();
    }

private:
    static bool Before(const C& below, const K& a, const K& b) {
        if constexpr (codec::kTextOrder<K, C>) {
            return codec::TextBefore(a, b);
        } else {
            return below(a, b);
        }
    }

    // Appends n entries, each key built in its entry; false when they came out of order.
    template <class Append>
    static bool ReadEntries(MessagePackReader& r, std::uint32_t n, const C& below, Append append) {
        bool ordered = true;
        for (std::uint32_t i = 0; i < n; ++i) {
            Entry* entry;
            if constexpr (std::is_same_v<K, std::string>) {
                std::string_view text = Formatter<K>::ReadView(r);
                entry = &append(std::piecewise_construct, std::forward_as_tuple(text.data(), text.size()),
                                std::forward_as_tuple());
            } else {
                K key{};
                Formatter<K>::Read(r, key);
                entry = &append(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                std::forward_as_tuple());
            }
            if (ordered && i != 0) {
                const K& last = (entry - 1)->first;  // entries are contiguous
                if (!Before(below, last, entry->first)) {
                    if (!Before(below, entry->first, last)) codec::ThrowDuplicateKey();
                    ordered = false;
                }
            }
            Formatter<V>::Read(r, entry->second);
        }
        return ordered;
    }

    static void Finish(MessagePackReader& r, Map& map, bool ordered) {
        if (ordered) return;
        r.Charge(codec::kBlockCost + map.size() * sizeof(Entry));  // the sort's buffer
        if (!map.RestoreOrder()) codec::ThrowDuplicateKey();
    }
};

}  // namespace fox::platform
