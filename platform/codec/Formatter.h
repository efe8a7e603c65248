#pragma once

// The resolver. The formatter of a type T is Formatter<T>, found at compile time in this order:
//   1. an explicit specialisation of Formatter<T>: the formatters registered by hand (platform/codec/
//      formatters/, e.g. Guid, DateTime, and any record that needs a formatter of its own);
//   2. a declared record or union (FOX_RECORD / FOX_UNION): the generated formatters;
//   3. the built-in formats: integers, enumerations, containers.
// A type none of them knows gets a formatter that throws FormatterNotRegisteredException, naming the
// type, at its first write or read. Nested values always go through Formatter<Member>, never through
// a record's functions directly. Formatters hold no state, so any thread may use them at once.
//
// Code that uses formatters includes platform/codec/Formatters.h (or MessagePackSerializer.h), never
// this header alone, so that every translation unit sees the same specialisations.
//
// A formatter offers:
//   static void Write(MessagePackWriter&, const T&);
//   static void Read(MessagePackReader&, T&);    // fills the value (storage may be reused)
//   static void Json(JsonWriter&, const T&);

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/codec/JsonWriter.h"
#include "platform/codec/MessagePackReader.h"
#include "platform/codec/MessagePackWriter.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::platform {

template <class T>
struct Formatter;

namespace codec {

template <class T>
concept DeclaredRecord = requires {
    typename T::FoxRecordSelf;
}
&&std::is_same_v<typename T::FoxRecordSelf, T>;
template <class T>
concept DeclaredUnion = requires {
    typename T::FoxUnionSelf;
}
&&std::is_same_v<typename T::FoxUnionSelf, T>;
template <class T>
concept ClassRecord = DeclaredRecord<T> && std::is_base_of_v<rt::Object, T>;
template <class T>
concept StructRecord = DeclaredRecord<T> && !std::is_base_of_v<rt::Object, T>;

template <class T>
concept MapContainer = requires(T& m, const T& cm) {
    typename T::key_type;
    typename T::mapped_type;
    m.clear();
    cm.begin();
    cm.end();
    cm.size();
};
template <class T>
concept SetContainer = requires(T& s, const T& cs, typename T::value_type&& v) {
    typename T::key_type;
    s.clear();
    s.insert(std::move(v));
    cs.begin();
    cs.size();
}
&&!MapContainer<T>;
template <class T>
concept SequenceContainer = requires(T& c, const T& cc) {
    typename T::value_type;
    c.clear();
    c.emplace_back();
    cc.begin();
    cc.end();
    cc.size();
}
&&!MapContainer<T> && !SetContainer<T>;

// How many elements a reader may reserve for an announced count: the count is already bounded by the
// bytes left (each element takes at least one), and the memory reserved up front stays within a small
// multiple of those bytes; larger collections grow as their elements actually decode.
template <class E>
size_t ReserveBound(std::uint32_t count, size_t remaining_bytes) {
    size_t by_memory = std::max<size_t>(64, remaining_bytes * 16 / sizeof(E));
    return std::min<size_t>(count, by_memory);
}

// What the decode budget counts beyond an object's own bytes: one heap block's bookkeeping (the
// allocator's header and rounding, a shared record's control block), and one entry of a node-based or
// hashed container (links, hash, its share of the buckets as they grow).
inline constexpr size_t kBlockCost = 32;
inline constexpr size_t kEntryCost = 64;

// Charges a contiguous container's storage for `count` elements of which `reserved` are reserved at
// once: past a reservation it grows by doubling, when the old storage and the new, twice the size,
// are alive together.
template <class E>
void ChargeElements(MessagePackReader& r, std::uint32_t count, size_t reserved) {
    size_t bytes = size_t{count} * sizeof(E);
    r.Charge(kBlockCost + (reserved < count ? 3 * bytes : bytes));
}

[[noreturn]] void ThrowNotRegistered(const rt::Type& type);
[[noreturn]] void ThrowStructIsNil();
[[noreturn]] void ThrowDuplicateKey();

template <class T>
[[noreturn]] void ThrowNotRegistered() {
    ThrowNotRegistered(rt::TypeOf<T>());
}

template <class T>
struct NotRegisteredFormatter {
    static void Write(MessagePackWriter&, const T&) { ThrowNotRegistered<T>(); }
    static void Read(MessagePackReader&, T&) { ThrowNotRegistered<T>(); }
    static void Json(JsonWriter&, const T&) { ThrowNotRegistered<T>(); }
};

// Integers take the shortest form; a field reads any integer form whose value fits its type.
template <class T>
struct IntegerFormatter {
    static void Write(MessagePackWriter& w, T value) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4) {
                w.WriteInt32(value);
            } else {
                w.WriteInt64(value);
            }
        } else if constexpr (sizeof(T) == 1) {
            w.WriteUInt8(value);
        } else if constexpr (sizeof(T) <= 4) {
            w.WriteUInt32(value);
        } else {
            w.WriteUInt64(value);
        }
    }
    static void Read(MessagePackReader& r, T& value) { value = r.ReadInteger<T>(); }
    static void Json(JsonWriter& j, T value) {
        if constexpr (std::is_signed_v<T>) {
            j.Int(value);
        } else {
            j.UInt(value);
        }
    }
};

// Enumerations travel as their underlying integer; a value read is kept whether or not it is named.
template <class T>
struct EnumFormatter {
    using U = std::underlying_type_t<T>;
    static void Write(MessagePackWriter& w, T value) { IntegerFormatter<U>::Write(w, static_cast<U>(value)); }
    static void Read(MessagePackReader& r, T& value) { value = static_cast<T>(r.ReadInteger<U>()); }
    static void Json(JsonWriter& j, T value) { IntegerFormatter<U>::Json(j, static_cast<U>(value)); }
};

// A record held by value: struct records (and a class record given by value, e.g. at the top level).
template <class T>
struct RecordValueFormatter {
    static void Write(MessagePackWriter& w, const T& value) { T::FoxWrite(w, value); }
    static void Read(MessagePackReader& r, T& value) {
        if (r.IsNil()) ThrowStructIsNil();
        T::FoxRead(r, value);
    }
    static void Json(JsonWriter& j, const T& value) {
        j.BeginObject();
        T::FoxJson(j, value);
        j.EndObject();
    }
};

// A long sequence whose elements allocate (records, strings) reads its elements before it allocates its
// own block: the general allocator serves a large block by first merging the small blocks freed so far,
// after which each small block costs more to get. So the elements go into this thread's scratch
// sequence (kept for the next read), taking the small blocks freed by the previous decode, and the
// sequence's own block comes last, at its exact size.
inline constexpr size_t kLargeBlock = 1024;
inline constexpr size_t kScratchKept = size_t{256} << 10;

template <class C>
inline constexpr bool kReadsElementsFirst = requires(C& c) {
    c.reserve(1);
}
&&!std::is_trivially_copyable_v<typename C::value_type>;

// This thread's scratch list of E, held by one reader at a time (a container nested in its own kind
// finds it busy) and left empty for the next.
template <class E>
class ScratchLease {
public:
    ScratchLease() : s_(Held()) {
        if (!s_.busy) {
            s_.busy = true;
            leased_ = true;
        }
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    ~ScratchLease() {
        if (!leased_) return;
        s_.elements.clear();
        if (s_.elements.capacity() * sizeof(E) > kScratchKept) std::vector<E>().swap(s_.elements);
        s_.busy = false;
    }
    // False when another reader up the stack holds it.
    bool Leased() const { return leased_; }
    std::vector<E>& Elements() { return s_.elements; }

private:
    struct Scratch {
        std::vector<E> elements;
        bool busy = false;
    };
    static Scratch& Held() {
        thread_local Scratch scratch;
        return scratch;
    }
    Scratch& s_;
    bool leased_ = false;
};

// False when this thread's scratch of the element type is in use (a sequence nested in its own kind):
// the caller reads directly.
template <class C>
bool ReadElementsFirst(MessagePackReader& r, C& items, std::uint32_t n) {
    using E = typename C::value_type;
    ScratchLease<E> scratch;
    if (!scratch.Leased()) return false;
    auto& elements = scratch.Elements();
    size_t reserved = ReserveBound<E>(n, r.Remaining());
    ChargeElements<E>(r, n, reserved);
    r.Charge(kBlockCost + size_t{n} * sizeof(E));  // the exact block, beside the scratch
    elements.reserve(reserved);
    for (std::uint32_t i = 0; i < n; ++i) Formatter<E>::Read(r, elements.emplace_back());
    items.reserve(n);
    for (E& element : elements) items.push_back(std::move(element));
    return true;
}

template <class C>
struct SequenceFormatter {
    using E = typename C::value_type;
    static void Write(MessagePackWriter& w, const C& items) {
        w.WriteArrayHeader(static_cast<std::uint32_t>(items.size()));
        w.EnterNested();
        if constexpr (std::is_same_v<E, float> && requires { items.data(); }) {
            w.WriteSingles(items.data(), items.size());
        } else {
            for (const auto& item : items) Formatter<E>::Write(w, item);
        }
        w.LeaveNested();
    }
    static void Read(MessagePackReader& r, C& items) {
        std::uint32_t n = r.ReadArrayHeader();  // n is bounded by the bytes left
        r.EnterNested();
        items.clear();
        if constexpr (kReadsElementsFirst<C>) {
            if (size_t{n} * sizeof(E) >= kLargeBlock && ReadElementsFirst(r, items, n)) {
                r.LeaveNested();
                return;
            }
        }
        if constexpr (requires { items.reserve(n); }) {
            size_t reserved = ReserveBound<E>(n, r.Remaining());
            if (n != 0) ChargeElements<E>(r, n, reserved);
            items.reserve(reserved);
        } else {
            r.Charge(size_t{n} * (sizeof(E) + kEntryCost));  // list nodes, deque blocks
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                Formatter<E>::Read(r, b);
                items.push_back(b);
            } else {
                Formatter<E>::Read(r, items.emplace_back());
            }
        }
        r.LeaveNested();
    }
    static void Json(JsonWriter& j, const C& items) {
        j.BeginArray();
        for (const auto& item : items) Formatter<E>::Json(j, item);
        j.EndArray();
    }
};

template <class C>
struct SetFormatter {
    using E = typename C::value_type;
    static void Write(MessagePackWriter& w, const C& items) {
        w.WriteArrayHeader(static_cast<std::uint32_t>(items.size()));
        w.EnterNested();
        for (const auto& item : items) Formatter<E>::Write(w, item);
        w.LeaveNested();
    }
    // A repeated element is dropped, as the original set's Add did.
    static void Read(MessagePackReader& r, C& items) {
        std::uint32_t n = r.ReadArrayHeader();
        r.EnterNested();
        items.clear();
        r.Charge(size_t{n} * (sizeof(E) + kEntryCost));
        if constexpr (requires { items.reserve(n); }) items.reserve(ReserveBound<E>(n, r.Remaining()));
        for (std::uint32_t i = 0; i < n; ++i) {
            E item{};
            Formatter<E>::Read(r, item);
            items.insert(std::move(item));
        }
        r.LeaveNested();
    }
    static void Json(JsonWriter& j, const C& items) {
        j.BeginArray();
        for (const auto& item : items) Formatter<E>::Json(j, item);
        j.EndArray();
    }
};

// Maps are written in their own enumeration order; a key read twice fails the read, as the original
// dictionary's Add did.
template <class M>
struct MapFormatter {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static void Write(MessagePackWriter& w, const M& map) {
        w.WriteMapHeader(static_cast<std::uint32_t>(map.size()));
        w.EnterNested();
        for (const auto& entry : map) {
            Formatter<K>::Write(w, entry.first);
            Formatter<V>::Write(w, entry.second);
        }
        w.LeaveNested();
    }
    static void Read(MessagePackReader& r, M& map) {
        std::uint32_t n = r.ReadMapHeader();
        r.EnterNested();
        map.clear();
        r.Charge(size_t{n} * (sizeof(typename M::value_type) + kEntryCost));
        if constexpr (requires { map.reserve(n); }) {
            map.reserve(ReserveBound<typename M::value_type>(n, r.Remaining()));
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            if constexpr (requires { typename M::key_compare; }) {
                // Sorted maps arrive sorted: a hint at the end makes each insertion constant time. The
                // entry is built in its node (a text key straight from the input) and its value read
                // into it.
                size_t before = map.size();
                typename M::iterator entry;
                if constexpr (std::is_same_v<K, std::string>) {
                    std::string_view text = Formatter<K>::ReadView(r);
                    entry = map.emplace_hint(map.end(), std::piecewise_construct,
                                             std::forward_as_tuple(text.data(), text.size()),
                                             std::forward_as_tuple());
                } else {
                    K key{};
                    Formatter<K>::Read(r, key);
                    entry = map.emplace_hint(map.end(), std::piecewise_construct,
                                             std::forward_as_tuple(std::move(key)), std::forward_as_tuple());
                }
                if (map.size() == before) ThrowDuplicateKey();
                Formatter<V>::Read(r, entry->second);
            } else {
                K key{};
                V value{};
                Formatter<K>::Read(r, key);
                Formatter<V>::Read(r, value);
                if (!map.emplace(std::move(key), std::move(value)).second) ThrowDuplicateKey();
            }
        }
        r.LeaveNested();
    }
    static void Json(JsonWriter& j, const M& map) {
        j.BeginMap();
        for (const auto& entry : map) {
            Formatter<K>::Json(j, entry.first);
            Formatter<V>::Json(j, entry.second);
        }
        j.EndMap();
    }
};

template <class T>
auto SelectBuiltin() {
    if constexpr (DeclaredRecord<T>) {
        return std::type_identity<RecordValueFormatter<T>>{};
    } else if constexpr (std::is_enum_v<T>) {
        return std::type_identity<EnumFormatter<T>>{};
    } else if constexpr (std::is_integral_v<T>) {
        return std::type_identity<IntegerFormatter<T>>{};
    } else if constexpr (MapContainer<T>) {
        return std::type_identity<MapFormatter<T>>{};
    } else if constexpr (SetContainer<T>) {
        return std::type_identity<SetFormatter<T>>{};
    } else if constexpr (SequenceContainer<T>) {
        return std::type_identity<SequenceFormatter<T>>{};
    } else {
        return std::type_identity<NotRegisteredFormatter<T>>{};
    }
}

}  // namespace codec

template <class T>
struct Formatter : decltype(codec::SelectBuiltin<T>())::type {};

}  // namespace fox::platform
