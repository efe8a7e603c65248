#pragma once

#include <type_traits>
#include <utility>

#include "platform/codec/Formatter.h"
#include "runtime/Dictionary.h"

namespace fox::platform {

// The original's Dictionary (any key hash and equality): written in its enumeration order; a key read
// twice fails the read.
template <class K, class V, class Hash, class Eq>
struct Formatter<rt::Dictionary<K, V, Hash, Eq>> {
    static void Write(MessagePackWriter& w, const rt::Dictionary<K, V, Hash, Eq>& map) {
        w.WriteMapHeader(static_cast<std::uint32_t>(map.Count()));
        w.EnterNested();
        for (const auto& entry : map) {
            Formatter<K>::Write(w, entry.first);
            Formatter<V>::Write(w, entry.second);
        }
        w.LeaveNested();
    }
    static void Read(MessagePackReader& r, rt::Dictionary<K, V, Hash, Eq>& map) {
        std::uint32_t n = r.ReadMapHeader();
        r.EnterNested();
        // Entries (the pair, its hash and chain link) live in an array that grows by doubling, old and new
        // alive together, with a bucket array beside it.
        r.Charge(size_t{n} * 3 *
                 (sizeof(typename rt::Dictionary<K, V, Hash, Eq>::value_type) + kEntryOverhead));
        map = rt::Dictionary<K, V, Hash, Eq>();
        // A large dictionary reads its entries into this thread's scratch first and sizes its own arrays
        // last, as a long list does (kLargeBlock).
        if constexpr (!std::is_trivially_copyable_v<K> || !std::is_trivially_copyable_v<V>) {
            if (size_t{n} * sizeof(Entry) >= codec::kLargeBlock) {
                codec::ScratchLease<Entry> scratch;
                if (scratch.Leased()) {
                    auto& entries = scratch.Elements();
                    entries.reserve(n);
                    for (std::uint32_t i = 0; i < n; ++i) {
                        Entry& entry = entries.emplace_back();
                        Formatter<K>::Read(r, entry.first);
                        Formatter<V>::Read(r, entry.second);
                    }
                    map.Reserve(n);
                    for (Entry& entry : entries) {
                        V* value = map.TryAddDefault(std::move(entry.first));
                        if (value == nullptr) codec::ThrowDuplicateKey();
                        *value = std::move(entry.second);
                    }
                    r.LeaveNested();
                    return;
                }
            }
        }
        // Sized once (n is bounded by the bytes left); each key is moved into its entry and the value
        // read straight into it.
        map.Reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            K key{};
            Formatter<K>::Read(r, key);
            V* value = map.TryAddDefault(std::move(key));
            if (value == nullptr) codec::ThrowDuplicateKey();
            Formatter<V>::Read(r, *value);
        }
        r.LeaveNested();
    }
    using Entry = std::pair<K, V>;
    static constexpr size_t kEntryOverhead = 32;

    static void Json(JsonWriter& j, const rt::Dictionary<K, V, Hash, Eq>& map) {
        j.BeginMap();
        for (const auto& entry : map) {
            Formatter<K>::Json(j, entry.first);
            Formatter<V>::Json(j, entry.second);
        }
        j.EndMap();
    }
};

}  // namespace fox::platform
