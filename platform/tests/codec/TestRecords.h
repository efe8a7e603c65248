/*
 * Declares the data types that the codec tests encode and decode. A record's key table maps
 * members to positions in a MessagePack array, so the highest key fixes the array's length and
 * unused positions are written as nil. Some records are there for a member type, others for a
 * shape: gaps, inheritance, self-nesting. Three unions, two over interfaces and one over an
 * abstract base, are held through shared_ptr and encoded as a key and value pair; their case keys
 * are given in TestRecords.cpp, so a new case needs a change in both places.
 */
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/codec/ByteList.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Decimal.h"
#include "runtime/Dictionary.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/TimeSpan.h"

// Records of the tests, shaped like the system's records whose real home is elsewhere.
namespace fox::platform::test {

// Everything also uses this record as a nested member and as a list element. Team can be null,
// which stays distinct from an empty name.
class ConflictResultPoints : public rt::Object {
    FOX_CLASS(ConflictResultPoints, "S.ConflictResultPoints", rt::Object)
public:
    // Null until set, so a default-constructed record encodes a nil here and not an empty string.
    rt::Nullable<std::string> Team;
    std::int32_t Points = 0;
    FOX_RECORD(ConflictResultPoints, FOX_KEY(0, Team), FOX_KEY(1, Points))
};

// Keys 0..2 whose constructor sets values, to show that absent keys replace them.
class ThreeKeys : public rt::Object {
    FOX_CLASS(ThreeKeys, "Test.ThreeKeys", rt::Object)
public:
    // The non-default start values below let a test tell a member that the read replaced from one
    // it left alone.
    std::int32_t A = 5;
    rt::Nullable<std::string> B = "constructed";
    rt::Nullable<std::vector<std::int32_t>> C = std::vector<std::int32_t>{};
    // Absent from the key table, so it takes no part in the encoding and keeps the constructor's
    // 42 in a newly decoded record.
    std::int32_t NotKeyed = 42;
    FOX_RECORD(ThreeKeys, FOX_KEY(0, A), FOX_KEY(1, B), FOX_KEY(2, C))
};

// With no keys there are no member values to store; the encoded record is just an array of length
// zero.
class Empty : public rt::Object {
    FOX_CLASS(Empty, "S.SyncTime", rt::Object)
public:
    FOX_RECORD(Empty)
};

// Keys with gaps, as many back-end records have (no key 0, nil between fields).
class Gaps : public rt::Object {
    FOX_CLASS(Gaps, "Test.Gaps", rt::Object)
public:
    rt::Nullable<std::string> FacebookId;
    rt::Nullable<rt::Bytes> PlayerId;
    // The highest key is 6, so the array has seven elements, and positions 0, 1, 3, 4 and 5 belong
    // to no member.
    FOX_RECORD(Gaps, FOX_KEY(2, FacebookId), FOX_KEY(6, PlayerId))
};

// A value type with no rt::Object base, so it can sit directly in another record or in an
// optional. Its defaulted comparison follows float rules: 0 equals -0, and a NaN makes two values
// unequal.
struct Vector2 {
    FOX_STRUCT(Vector2, "Test.Vector2")
    float x = 0;
    float y = 0;
    FOX_RECORD(Vector2, FOX_KEY(0, x), FOX_KEY(1, y))
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

// The enumerators leave a gap: 1 and 2 fit the underlying type but have no name.
enum class NodeStatus : std::int32_t { Neutral = 0, Captured = 3 };
// 200 is above 127, so it needs the unsigned underlying type; held in a signed byte the same bits
// would be -56.
enum class PointType : std::uint8_t { Kill = 1, Assist = 200 };

// Heat map sample: read-only members are decoded and dropped.
class HeatSample : public rt::Object {
    FOX_CLASS(HeatSample, "HeatMap.SimpleHeatmapData", rt::Object)
public:
    rt::Nullable<std::vector<float>> Position;
    std::uint8_t Team = 0;
    FOX_RECORD(HeatSample, FOX_READONLY_KEY(0, Position), FOX_READONLY_KEY(1, Team))
};

class StageDef : public rt::Object {
    FOX_CLASS(StageDef, "ServerShared.GlobalConflict.StageDef", rt::Object)
public:
    std::int32_t Id = 0;
    // Stored as a TimeSpan, so the record also goes through that type's formatter.
    rt::TimeSpan Period;
    FOX_RECORD(StageDef, FOX_KEY(0, Id), FOX_KEY(1, Period))
};

class DonationBonusLevels : public rt::Object {
    FOX_CLASS(DonationBonusLevels, "ServerShared.GlobalConflict.DonationBonusLevels", rt::Object)
public:
    std::int32_t Level = 0;
    // The bool sits between two integers, so a reader that took the wrong width for it would also
    // spoil Threshold.
    bool Team = false;
    std::int32_t Threshold = 0;
    FOX_RECORD(DonationBonusLevels, FOX_KEY(0, Level), FOX_KEY(1, Team), FOX_KEY(2, Threshold))
};

class PointOfInterestBonus : public rt::Object {
    FOX_CLASS(PointOfInterestBonus, "ServerShared.GlobalConflict.PointOfInterestBonus", rt::Object)
public:
    rt::Nullable<std::string> ClientType;
    std::int32_t ServerType = 0;
    // A Decimal as the last key: the two earlier members still have to be consumed exactly for it
    // to be read.
    rt::Decimal Value;
    FOX_RECORD(PointOfInterestBonus, FOX_KEY(0, ClientType), FOX_KEY(1, ServerType), FOX_KEY(2, Value))
};

// One of every kind of field.
class Everything : public rt::Object {
    FOX_CLASS(Everything, "Test.Everything", rt::Object)
public:
    bool Flag = false;
    std::int8_t I8 = 0;
    std::int16_t I16 = 0;
    std::int32_t I32 = 0;
    std::int64_t I64 = 0;
    std::uint8_t U8 = 0;
    std::uint16_t U16 = 0;
    std::uint32_t U32 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    NodeStatus Status = NodeStatus::Neutral;
    PointType Point = PointType::Kill;
    rt::Nullable<std::string> Text;
    // Unlike Text it has no null state, so the two members cover both ways a record can hold a
    // string.
    std::string PlainText;
    rt::Nullable<rt::Bytes> Data;
    ByteList SmallInts;
    // An empty optional and a present 0 are different values, which a plain integer member could
    // not express.
    std::optional<std::int32_t> MaybeInt;
    std::optional<Vector2> MaybeVector;
    Vector2 Position;
    // Shared ownership with a null state; Position, by contrast, is held by value and is always
    // present.
    std::shared_ptr<ConflictResultPoints> Nested;
    rt::Nullable<std::vector<std::shared_ptr<ConflictResultPoints>>> NestedList;
    std::list<std::string> Names;
    rt::Nullable<rt::Dictionary<std::string, std::int32_t>> Scores;
    rt::OrderedMap<std::int32_t, std::string> Ordered;
    std::map<std::string, std::int64_t> Sorted;
    // Iteration order is unspecified, so with more than one entry the encoded bytes should not be
    // compared with a fixed string.
    std::unordered_map<std::int32_t, bool> Hashed;
    std::set<std::int32_t> Set;
    rt::Guid Id;
    rt::DateTime When;
    rt::TimeSpan Span;
    rt::Decimal Amount;
    std::vector<std::vector<std::int32_t>> Grid;
    // std::vector<bool> packs its elements and hands out proxies, not bool references, so code
    // that reads into a reference to each element does not work for it.
    std::vector<bool> Bits;
    // Keys run from 0 to 33 without a gap, giving 34 elements. That is more than the 15 a one-byte
    // array header can hold, so the header takes the longer form, dc 00 22. A new member should
    // take key 34 so that existing positions do not move.
    FOX_RECORD(Everything, FOX_KEY(0, Flag), FOX_KEY(1, I8), FOX_KEY(2, I16), FOX_KEY(3, I32),
               FOX_KEY(4, I64), FOX_KEY(5, U8), FOX_KEY(6, U16), FOX_KEY(7, U32), FOX_KEY(8, U64),
               FOX_KEY(9, F), FOX_KEY(10, D), FOX_KEY(11, Status), FOX_KEY(12, Point), FOX_KEY(13, Text),
               FOX_KEY(14, PlainText), FOX_KEY(15, Data), FOX_KEY(16, SmallInts), FOX_KEY(17, MaybeInt),
               FOX_KEY(18, MaybeVector), FOX_KEY(19, Position), FOX_KEY(20, Nested), FOX_KEY(21, NestedList),
               FOX_KEY(22, Names), FOX_KEY(23, Scores), FOX_KEY(24, Ordered), FOX_KEY(25, Sorted),
               FOX_KEY(26, Hashed), FOX_KEY(27, Set), FOX_KEY(28, Id), FOX_KEY(29, When), FOX_KEY(30, Span),
               FOX_KEY(31, Amount), FOX_KEY(32, Grid), FOX_KEY(33, Bits))
};

// A derived record carries its base's keys and adds its own.
class BaseSignal : public rt::Object {
    FOX_CLASS(BaseSignal, "Test.BaseSignal", rt::Object)
public:
    std::int32_t UnitId = 0;
    FOX_RECORD(BaseSignal, FOX_KEY(0, UnitId))
};
class DerivedSignal : public BaseSignal {
    FOX_CLASS(DerivedSignal, "Test.DerivedSignal", BaseSignal)
public:
    rt::Nullable<std::string> Name;
    std::int32_t Amount = 0;
    // The inherited UnitId is listed again under its base key, 0, and the added members start at
    // 1, so both tables agree on the shared position.
    FOX_RECORD(DerivedSignal, FOX_KEY(0, UnitId), FOX_KEY(1, Name), FOX_KEY(2, Amount))
};
// Derives without declaring its own table: no formatter knows it.
class UndeclaredSignal : public DerivedSignal {
    FOX_INLINE_CLASS(UndeclaredSignal, "Test.UndeclaredSignal", DerivedSignal)
};

// A union over an interface, with class cases.
class ITestSignal {
    // The quoted name, not the C++ one, is what the union error text shows after "global::", so
    // changing it changes the message UnionTests.cpp expects.
    FOX_INLINE_INTERFACE(ITestSignal, "ISharedLogicSignal")
    FOX_UNION(ITestSignal)
};
class AddExperienceSignal : public rt::Object, public ITestSignal {
    FOX_CLASS(AddExperienceSignal, "AddExperienceSharedLogicSignal", rt::Object, ITestSignal)
public:
    // As a case of ITestSignal a zero here gives 92 00 91 00: the pair, case key 0, then a record
    // of one element.
    std::int32_t Experience = 0;
    FOX_RECORD(AddExperienceSignal, FOX_KEY(0, Experience))
};
class UnlockItemSignal : public rt::Object, public ITestSignal {
    FOX_CLASS(UnlockItemSignal, "UnlockItemSharedLogicSignal", rt::Object, ITestSignal)
public:
    // With the value "ak" the union form is 92 07 91 a2 61 6b, where 07 is the case key.
    rt::Nullable<std::string> ItemId;
    FOX_RECORD(UnlockItemSignal, FOX_KEY(0, ItemId))
};
// Implements the union but is not one of its cases.
class UnlistedSignal : public rt::Object, public ITestSignal {
    FOX_CLASS(UnlistedSignal, "UnlistedSignal", rt::Object, ITestSignal)
public:
    FOX_RECORD(UnlistedSignal)
};
// A subclass of a case is not that case.
class SpecialUnlockSignal : public UnlockItemSignal {
    FOX_CLASS(SpecialUnlockSignal, "SpecialUnlockSignal", UnlockItemSignal)
public:
    // It can be encoded as itself through this table, yet held as an ITestSignal it is written as
    // nil, because the case lookup goes by exact type.
    FOX_RECORD(SpecialUnlockSignal, FOX_KEY(0, ItemId))
};

// A union over an abstract base class whose cases are records holding further union values.
class IData : public rt::Object {
    FOX_INLINE_CLASS(IData, "CommonProtocol.Data.IData", rt::Object)
    FOX_UNION(IData)
public:
    // The virtual destructor makes the type polymorphic, which the dynamic casts from IData to a
    // case depend on.
    virtual ~IData() = default;
};
class HealthData : public IData {
    FOX_CLASS(HealthData, "CommonProtocol.Data.HealthData", IData)
public:
    float Health = 0;
    FOX_RECORD(HealthData, FOX_KEY(0, Health))
};
class ComplexData : public IData {
    FOX_CLASS(ComplexData, "CommonProtocol.Data.ComplexData", IData)
public:
    // The elements are union values themselves, so each non-null one carries its own key and value
    // pair, and a null one is a single nil.
    rt::Nullable<std::vector<std::shared_ptr<IData>>> Datas;
    FOX_RECORD(ComplexData, FOX_KEY(0, Datas))
};

// A union whose cases are struct records (events).
class IEventData {
    FOX_INLINE_INTERFACE(IEventData, "GameServerProtocol.Sources.Events.IEventData")
    FOX_UNION(IEventData)
};
// As a struct record it has no null form: a nil in place of its value is an error, where a class
// case would read as null.
struct DefaultEvent : IEventData {
    FOX_STRUCT(DefaultEvent, "GameServerProtocol.Sources.Events.DefaultEvent")
    std::int32_t Killer = 0;
    std::int32_t Victim = 0;
    FOX_RECORD(DefaultEvent, FOX_KEY(0, Killer), FOX_KEY(1, Victim))
};

class SignalHolder : public rt::Object {
    FOX_CLASS(SignalHolder, "S.SignalsRouterModule_ProcessSignal", rt::Object)
public:
    // Keys start at 1, so position 0 is a nil. A default holder therefore encodes as 94 c0 c0 c0
    // 00.
    std::shared_ptr<ITestSignal> signal;
    std::shared_ptr<IEventData> Event;
    // Comes after both unions, so its value shows whether the reader stopped at the right byte
    // after reading or skipping them.
    std::int32_t After = 0;
    FOX_RECORD(SignalHolder, FOX_KEY(1, signal), FOX_KEY(2, Event), FOX_KEY(3, After))
};

// Nests itself, for depth limits.
class Chain : public rt::Object {
    FOX_CLASS(Chain, "Test.Chain", rt::Object)
public:
    // Each link adds one array level and null ends the chain: two links encode as 91 91 c0. The
    // links own each other in turn, so destroying a long chain recurses as well.
    std::shared_ptr<Chain> Next;
    FOX_RECORD(Chain, FOX_KEY(0, Next))
};

// Has a member type that no formatter knows.
struct Opaque {
    int x = 0;
};
class WithOpaque : public rt::Object {
    FOX_CLASS(WithOpaque, "Test.WithOpaque", rt::Object)
public:
    Opaque Thing;
    FOX_RECORD(WithOpaque, FOX_KEY(0, Thing))
};

}  // namespace fox::platform::test
