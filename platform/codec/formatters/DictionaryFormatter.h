#pragma once

#include "platform/codec/Formatter.h"
#include "runtime/Dictionary.h"

namespace fox::platform {

// The original's Dictionary: written in its enumeration order; a key read twice fails the read.
template <class K, class V>
struct Formatter<rt::Dictionary<K, V>> {
    static void Write(MessagePackWriter& w, const rt::Dictionary<K, V>& map) {
        w.WriteMapHeader(static_cast<std::uint32_t>(map.Count()));
        w.EnterNested();
        for (const auto& entry : map) {
            Formatter<K>::Write(w, entry.first);
            Formatter<V>::Write(w, entry.second);
        }
        w.LeaveNested();
    }
    static void Read(MessagePackReader& r, rt::Dictionary<K, V>& map) {
        std::uint32_t n = r.ReadMapHeader();
        r.EnterNested();
        map = rt::Dictionary<K, V>();
        for (std::uint32_t i = 0; i < n; ++i) {
            K key{};
            V value{};
            Formatter<K>::Read(r, key);
            Formatter<V>::Read(r, value);
            auto before = map.Count();
            map.Set(std::move(key), std::move(value));
            if (map.Count() == before) codec::ThrowDuplicateKey();
        }
        r.LeaveNested();
    }
    static void Json(JsonWriter& j, const rt::Dictionary<K, V>& map) {
        j.BeginMap();
        for (const auto& entry : map) {
            Formatter<K>::Json(j, entry.first);
            Formatter<V>::Json(j, entry.second);
        }
        j.EndMap();
    }
};

}  // namespace fox::platform
