#pragma once

// Declaring a record: the struct keeps the record's own field names; one FOX_RECORD line lists its
// (key, field) pairs in ascending key order. The record's kind follows from its declaration: a class
// with FOX_CLASS (deriving from rt::Object) is a class record, held by std::shared_ptr and nullable; a
// FOX_STRUCT is a struct record, held by value and never nil. Constructor defaults are the fields' own
// initialisers (or the record's default constructor); reading assigns every keyed field, so a key
// missing from the wire gives zero, false or null, replacing the constructor's value, while a field
// declared with FOX_READONLY_KEY is decoded, checked and dropped, keeping the constructor's value.
// Records are read by default-constructing them and assigning the fields, so a record whose original
// constructor took its members as arguments (and only stored them) also declares a default one.
//
//   class ConflictResultPoints : public rt::Object {
//       FOX_CLASS(ConflictResultPoints, "S.ConflictResultPoints", rt::Object)
//   public:
//       rt::Nullable<std::string> Team;
//       int32_t Points = 0;
//       FOX_RECORD(ConflictResultPoints, FOX_KEY(0, Team), FOX_KEY(1, Points))
//   };
//
// and one line in its folder's codec list (backend/records/Records.cpp here):
// FOX_RECORD_CODEC(fox::S::ConflictResultPoints) (platform/codec/RecordCodec.h), which generates its
// writer, reader and JSON dump there, once.
//
// A union (an interface or base class whose exact run-time type picks a case key) puts FOX_UNION(Self)
// in its body and lists its cases in one .cpp that sees them all:
//   FOX_UNION_CODEC(ISharedLogicSignal, FOX_CASE(0, AdLobbyRewardSharedLogicSignal), ...)
//
// Field types: integers, bool, float, double, enumerations (as their underlying integer), std::string,
// rt::Bytes (bin), rt::Nullable<X> for the original's nullable references (string, bytes, list, map),
// std::optional<X> for nullable values, std::shared_ptr<R> for class records and unions, struct records
// by value, std::vector/std::list/std::deque, rt::Dictionary/rt::OrderedMap/std::map/std::unordered_map,
// rt::SortedMap (what a record's map in key order is, rather than std::map), std::set/std::unordered_set,
// ByteList (a list of byte integers), rt::Guid, rt::DateTime, rt::TimeSpan, rt::Decimal. A type nothing
// knows fails with FormatterNotRegisteredException at its first use.

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

namespace fox::platform {

class MessagePackWriter;
class MessagePackReader;
class JsonWriter;

namespace codec {

template <class U>
class UnionTable;

// One (key, field) entry of a record's table.
template <int Key, class Record, class Member, bool ReadOnly>
struct Field {
    static constexpr int key = Key;
    static constexpr bool read_only = ReadOnly;
    using member_type = Member;
    Member Record::*member;
    const char* name;
};

template <int Key, bool ReadOnly = false, class Record, class Member>
constexpr Field<Key, Record, Member, ReadOnly> MakeField(Member Record::*member, const char* name) {
    static_assert(Key >= 0 && Key < 65536, "record keys run from 0 to 65535");
    return {member, name};
}

}  // namespace codec
}  // namespace fox::platform

#define FOX_KEY(key, field) ::fox::platform::codec::MakeField<key>(&FoxRecordSelf::field, #field)
#define FOX_READONLY_KEY(key, field) \
    ::fox::platform::codec::MakeField<key, true>(&FoxRecordSelf::field, #field)

// Put last in the record's body. The functions it declares are defined by FOX_RECORD_CODEC.
#define FOX_RECORD(Self, ...)                                                                             \
public:                                                                                                   \
    using FoxRecordSelf = Self;                                                                           \
    static constexpr auto FoxFields() {                                                                   \
        return std::make_tuple(__VA_ARGS__);                                                              \
    }                                                                                                     \
    [[maybe_unused]] static void FoxWrite(::fox::platform::MessagePackWriter& writer, const Self& value); \
    [[maybe_unused]] static void FoxRead(::fox::platform::MessagePackReader& reader, Self& value);        \
    [[maybe_unused]] static void FoxJson(::fox::platform::JsonWriter& json, const Self& value);

// Put in the union's body (interface or base class). FOX_UNION_CODEC defines its case table.
#define FOX_UNION(Self)        \
public:                        \
    using FoxUnionSelf = Self; \
    [[maybe_unused]] static const ::fox::platform::codec::UnionTable<Self>& FoxUnionTable();

namespace fox::platform::codec {

// A record's table as the console and inspectors read it.
struct FieldInfo {
    int key;
    const char* name;
    bool read_only;
};

template <class T>
constexpr auto FieldList() {
    return std::apply(
        [](const auto&... f) {
            return std::array<FieldInfo, sizeof...(f)>{
                FieldInfo{std::remove_cvref_t<decltype(f)>::key, f.name,
                          std::remove_cvref_t<decltype(f)>::read_only}...};
        },
        T::FoxFields());
}

}  // namespace fox::platform::codec
