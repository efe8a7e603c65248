#pragma once

// The one generic record formatter, instantiated once per record by FOX_RECORD_CODEC in its folder's
// codec list, and the union case tables of FOX_UNION_CODEC. Include this only where those macros are
// used.

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/codec/Formatters.h"
#include "platform/codec/UnionTable.h"
#include "runtime/BlockPool.h"
#include "runtime/Object.h"

namespace fox::platform::codec {

template <class T>
inline constexpr auto kFieldsOf = T::FoxFields();

template <class T>
inline constexpr size_t kFieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(kFieldsOf<T>)>>;

template <class T, size_t I>
using FieldAt = std::remove_cvref_t<std::tuple_element_t<I, std::remove_cvref_t<decltype(kFieldsOf<T>)>>>;

template <class T, size_t... I>
constexpr bool KeysAscending(std::index_sequence<I...>) {
    [[maybe_unused]] int previous = -1;
    bool ok = true;
    ((ok = ok && FieldAt<T, I>::key > previous, previous = FieldAt<T, I>::key), ...);
    return ok;
}

// The array length of a written record: its highest key plus one.
template <class T>
constexpr std::uint32_t RecordLength() {
    if constexpr (kFieldCount<T> == 0) {
        return 0;
    } else {
        return static_cast<std::uint32_t>(FieldAt<T, kFieldCount<T> - 1>::key + 1);
    }
}

template <class T, size_t I>
constexpr int PreviousKey() {
    if constexpr (I == 0) {
        return -1;
    } else {
        return FieldAt<T, I - 1>::key;
    }
}

// The member pointer of field I, as a constant.
template <class T, size_t I>
inline constexpr auto kMemberOf = std::get<I>(kFieldsOf<T>).member;

// The per-field steps depend on the member's type only, so records with fields of the same types share
// them; a record's own code is one straight sequence of calls (cheap to compile, inlined when optimised).
template <class M>
inline void WriteMember(MessagePackWriter& w, const M& member, int nils_before) {
    if (nils_before > 0) w.WriteNils(static_cast<size_t>(nils_before));
    Formatter<M>::Write(w, member);
}

template <class M, bool ReadOnly>
inline void ReadMember(MessagePackReader& r, M& member, std::uint32_t key, std::uint32_t count,
                       std::uint32_t& position) {
    if (key < count) {
        for (; position < key; ++position) r.Skip();
        if constexpr (ReadOnly) {
            M dropped{};
            Formatter<M>::Read(r, dropped);
        } else {
            Formatter<M>::Read(r, member);
        }
        ++position;
    } else if constexpr (!ReadOnly) {
        member = M{};  // an absent key gives zero, false or null
    }
}

template <class M>
inline void DumpMember(JsonWriter& j, const M& member, const char* name) {
    j.Key(name);
    Formatter<M>::Json(j, member);
}

template <class T, size_t... I>
void WriteRecord(MessagePackWriter& w, const T& value, std::index_sequence<I...>) {
    w.EnterNested();
    w.WriteArrayHeader(RecordLength<T>());
    (WriteMember(w, value.*kMemberOf<T, I>, FieldAt<T, I>::key - PreviousKey<T, I>() - 1), ...);
    w.LeaveNested();
}

template <class T, size_t... I>
void ReadRecord(MessagePackReader& r, T& value, std::index_sequence<I...>) {
    std::uint32_t count = r.ReadArrayHeader();
    r.EnterNested();
    std::uint32_t position = 0;
    (ReadMember<typename FieldAt<T, I>::member_type, FieldAt<T, I>::read_only>(
         r, value.*kMemberOf<T, I>, FieldAt<T, I>::key, count, position),
     ...);
    for (; position < count; ++position) r.Skip();  // keys this reader does not know
    r.LeaveNested();
}

template <class T, size_t... I>
void DumpRecord(JsonWriter& j, const T& value, std::index_sequence<I...>) {
    (DumpMember(j, value.*kMemberOf<T, I>, std::get<I>(kFieldsOf<T>).name), ...);
}

template <class T>
void WriteRecord(MessagePackWriter& w, const T& value) {
    static_assert(KeysAscending<T>(std::make_index_sequence<kFieldCount<T>>{}),
                  "FOX_RECORD lists its keys in ascending order, each once");
    WriteRecord(w, value, std::make_index_sequence<kFieldCount<T>>{});
}
template <class T>
void ReadRecord(MessagePackReader& r, T& value) {
    ReadRecord(r, value, std::make_index_sequence<kFieldCount<T>>{});
}
template <class T>
void DumpRecord(JsonWriter& j, const T& value) {
    DumpRecord(j, value, std::make_index_sequence<kFieldCount<T>>{});
}

// One case of a union: C is a class record (a nil value reads as null) or a struct record implementing
// the union's interface (nil fails, as for any struct).
template <class U, class C>
typename UnionTable<U>::Case MakeCase(std::int32_t key) {
    static_assert(std::is_base_of_v<U, C>, "a union case derives from the union type");
    static_assert(DeclaredRecord<C>, "a union case is a declared record");
    typename UnionTable<U>::Case c;
    c.key = key;
    c.type = &typeid(C);
    c.write = [](MessagePackWriter& w, const U& value) {
        Formatter<C>::Write(w, static_cast<const C&>(value));
    };
    c.read = [](MessagePackReader& r, std::shared_ptr<U>& value) {
        if constexpr (std::is_base_of_v<rt::Object, C>) {
            std::shared_ptr<C> item;
            Formatter<std::shared_ptr<C>>::Read(r, item);
            value = std::move(item);
        } else {
            r.Charge(kBlockCost + sizeof(C));
            auto item = std::allocate_shared<C>(rt::PoolAllocator<C>{});
            Formatter<C>::Read(r, *item);
            value = std::move(item);
        }
    };
    c.json = [](JsonWriter& j, const U& value) {
        j.BeginObject();
        j.Key("$type");
        j.String(rt::TypeOf<C>().FullName());
        C::FoxJson(j, static_cast<const C&>(value));
        j.EndObject();
    };
    return c;
}

}  // namespace fox::platform::codec

// Generates the writer, reader and JSON dump of a record declared with FOX_RECORD (in one .cpp), and its
// type (FOX_TYPE): a record's codec line is its type line too, so a record is declared with FOX_CLASS or
// FOX_STRUCT.
// T is a class name here: parentheses around it would not compile.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FOX_RECORD_CODEC(T)                                                        \
    FOX_TYPE(T)                                                                    \
    void T::FoxWrite(::fox::platform::MessagePackWriter& writer, const T& value) { \
        ::fox::platform::codec::WriteRecord(writer, value);                        \
    }                                                                              \
    void T::FoxRead(::fox::platform::MessagePackReader& reader, T& value) {        \
        ::fox::platform::codec::ReadRecord(reader, value);                         \
    }                                                                              \
    void T::FoxJson(::fox::platform::JsonWriter& json, const T& value) {           \
        ::fox::platform::codec::DumpRecord(json, value);                           \
    }
// NOLINTEND(bugprone-macro-parentheses)

// Defines the case table of a union declared with FOX_UNION: FOX_UNION_CODEC(U, FOX_CASE(0, A), ...).
#define FOX_UNION_CODEC(U, ...)                                                \
    const ::fox::platform::codec::UnionTable<U>& U::FoxUnionTable() {          \
        using FoxUnion = U;                                                    \
        static const ::fox::platform::codec::UnionTable<U> table{__VA_ARGS__}; \
        return table;                                                          \
    }
#define FOX_CASE(key, Case) ::fox::platform::codec::MakeCase<FoxUnion, Case>(key)
