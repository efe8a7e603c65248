// links: fox_match_protocol
// The battle wire records against msgpack-cxx on the same shapes in the same run: an envelope with a shot
// of three hits and one with four damage entries, encoded and decoded (plain MessagePack on both sides),
// and a point-capture snapshot (10 units with 6 lists each, 5 control points) decoded from its LZ4 form,
// against liblz4's decoder followed by msgpack-cxx's unpack and convert, and against liblz4's decoder
// alone. The ratios are printed after the table, from the medians when run with repetitions
// (--benchmark_repetitions=9 --benchmark_enable_random_interleaving=true on a shared machine). The
// *_AgainstMsgpackCxx cases time both decoders in each iteration and give the ratio in their counter
// "times", which holds steadier than the separate runs on a loaded machine; the goal is 2 for each decode.
#define MSGPACK_NO_BOOST
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <msgpack.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/NetworkMessage.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "platform/codec/MessagePackSerializer.h"

namespace bench {

namespace protocol = fox::matchnet::protocol;
using fox::platform::LZ4MessagePackSerializer;
using fox::platform::MessagePackSerializer;
// In msgpack-cxx a null shared pointer and an empty optional both pack as nil, so an unset field
// still takes up its slot in the array.
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using Opt = std::optional<T>;

// ---- The same shapes for msgpack-cxx (which writes a whole-number float as an integer, so the data
// keeps fractions), nested records held by shared pointer as ours are ----

struct MId {
    // An id travels as an array of one element, not as a bare integer: 21 becomes the bytes 0x91
    // 0x15.
    std::int32_t Id = 0;
    MSGPACK_DEFINE_ARRAY(Id)
};
// A union pair [key, value] of one known case.
template <class T>
struct MCase {
    // The key picks the case of the union. The data below uses 16 for a shot, 14 for applied
    // damage and 1 for an owned control point.
    std::int32_t Key = 0;
    Ptr<T> Value;
    MSGPACK_DEFINE_ARRAY(Key, Value)
};
// The order inside MSGPACK_DEFINE_ARRAY is the wire order, here and in the records below, because
// fields are written by position and without names. Reordering the macro's list changes the bytes
// even if the members stay put.
struct MHit {
    std::vector<float> Position, Normal;
    Opt<std::uint8_t> SurfaceId;
    Opt<std::int32_t> RecieverIntId;
    MSGPACK_DEFINE_ARRAY(Position, Normal, SurfaceId, RecieverIntId)
};
struct MShoot {
    Ptr<MId> sourceId;
    std::vector<Ptr<MHit>> HitData;
    MSGPACK_DEFINE_ARRAY(sourceId, HitData)
};
// Distance comes last on the wire, although our DamageData constructor takes it third.
// DamageShape() has to allow for that difference.
struct MDamage {
    Ptr<MId> Receiver;
    float Amount = 0, ArmorMod = 0, CriticalMod = 0;
    std::int32_t DamageType = 0, DamageTarget = 0;
    bool IgnoreAuthorDeath = false;
    std::int32_t DamageResultType = 0;
    float Distance = 0;
    MSGPACK_DEFINE_ARRAY(Receiver, Amount, ArmorMod, CriticalMod, DamageType, DamageTarget, IgnoreAuthorDeath,
                         DamageResultType, Distance)
};
struct MApplyDamage {
    Ptr<MId> DamageAuthor;
    std::vector<Ptr<MDamage>> DamageDatas;
    Ptr<MId> EquipmentIdData;
    Ptr<MId> DamageSource;
    MSGPACK_DEFINE_ARRAY(DamageAuthor, DamageDatas, EquipmentIdData, DamageSource)
};
// The envelope is an array of one element holding the [key, value] pair, so a shot starts with
// 0x91 0x92 0x10: one element, two elements, key 16.
template <class T>
struct MMessage {
    MCase<T> signal;
    MSGPACK_DEFINE_ARRAY(signal)
};

struct MOwned {
    std::uint8_t OwnerTeamId = 0;
    MSGPACK_DEFINE_ARRAY(OwnerTeamId)
};
// The descriptor is held by value, so its pair is always written; only the Value inside it could
// be nil. The population is a plain vector and packs as an empty array, not nil, when it has no
// entries.
struct MControlPoint {
    Opt<std::uint8_t> Id;
    Opt<float> CurrentCapturePoints;
    MCase<MOwned> ControlPointStateDescriptor;
    std::vector<std::int32_t> ControlPointPopulation;
    Opt<bool> CPPopulationChanged;
    MSGPACK_DEFINE_ARRAY(Id, CurrentCapturePoints, ControlPointStateDescriptor, ControlPointPopulation,
                         CPPopulationChanged)
};
// Eleven slots, several of which the data leaves unset. They go out as nil and keep the later
// fields in their places.
struct MDamageable {
    Ptr<MId> Id;
    Opt<float> MaxHealth, MaxArmor, HealAmount, ArmorHealAmount, HealthDamageAmount, ArmorDamageAmount;
    Opt<bool> Dead, Immortal;
    Ptr<MId> LastDamageEquipmentIdData, Killer;
    MSGPACK_DEFINE_ARRAY(Id, MaxHealth, MaxArmor, HealAmount, ArmorHealAmount, HealthDamageAmount,
                         ArmorDamageAmount, Dead, Immortal, LastDamageEquipmentIdData, Killer)
};
struct MTeamPoints {
    Opt<std::int32_t> Id, Points, Kills;
    MSGPACK_DEFINE_ARRAY(Id, Points, Kills)
};
struct MGameState {
    Opt<bool> ClientsLoaded, SceneConfigsReceived, GameStarted;
    // A nil_t field always packs as nil, and converting anything else into it throws, so this
    // shape only fits data without an end-of-game record.
    msgpack::type::nil_t EndGame;
    MSGPACK_DEFINE_ARRAY(ClientsLoaded, SceneConfigsReceived, GameStarted, EndGame)
};
// Ten slots, of which OwnerId and NetworkOwnerId stay nil in the data. DriverType is a plain
// integer here, where our record has an enum.
struct MSpawnable {
    Ptr<MId> UnitId;
    Opt<std::int32_t> ClientDataId;
    Opt<bool> Spawned;
    Opt<std::int32_t> NetworkViewId, SelectedWeaponViewId, SpawnGroup, SpawnPoint, OwnerId, DriverType,
        NetworkOwnerId;
    MSGPACK_DEFINE_ARRAY(UnitId, ClientDataId, Spawned, NetworkViewId, SelectedWeaponViewId, SpawnGroup,
                         SpawnPoint, OwnerId, DriverType, NetworkOwnerId)
};
struct MTime {
    Opt<std::int32_t> GameStartTimestamp;
    MSGPACK_DEFINE_ARRAY(GameStartTimestamp)
};
struct MConsumable {
    Ptr<MId> Id;
    Opt<std::int32_t> Count;
    Ptr<MId> ItemIntId;
    Opt<std::int32_t> LastActivationData, NetworkInventoryCount;
    MSGPACK_DEFINE_ARRAY(Id, Count, ItemIntId, LastActivationData, NetworkInventoryCount)
};
struct MStatistics {
    Ptr<MId> Id;
    Opt<std::int32_t> Kills, Deaths, Assists;
    MSGPACK_DEFINE_ARRAY(Id, Kills, Deaths, Assists)
};
struct MEquipment {
    Ptr<MId> Id;
    Opt<std::int32_t> CurrentEquipmentId, CurrentWeaponId, PreviousWeaponId;
    MSGPACK_DEFINE_ARRAY(Id, CurrentEquipmentId, CurrentWeaponId, PreviousWeaponId)
};
struct MRating {
    Ptr<MId> Id;
    Opt<std::int32_t> Points;
    MSGPACK_DEFINE_ARRAY(Id, Points)
};
// Twelve slots in wire order. The two nil_t members hold the places of lists that the data never
// fills; without them the ratings would land in the wrong slot.
struct MPointCapture {
    std::vector<Ptr<MControlPoint>> ControlPoints;
    std::vector<Ptr<MDamageable>> DamageableSnapshots;
    std::vector<Ptr<MTeamPoints>> TeamPointsSnapshots;
    Ptr<MGameState> GameStateSnapshot;
    std::vector<Ptr<MSpawnable>> SpawnableSnapshots;
    Ptr<MTime> TimeSnapshot;
    std::vector<Ptr<MConsumable>> ConsumableSnapshot;
    std::vector<Ptr<MStatistics>> StatisticsSnapshot;
    std::vector<Ptr<MEquipment>> EquipmentSnapshot;
    msgpack::type::nil_t EventSnapshot;
    std::vector<Ptr<MRating>> RatingDataSnapshots;
    msgpack::type::nil_t DamageProtectionDataSnapshots;
    MSGPACK_DEFINE_ARRAY(ControlPoints, DamageableSnapshots, TeamPointsSnapshots, GameStateSnapshot,
                         SpawnableSnapshots, TimeSnapshot, ConsumableSnapshot, StatisticsSnapshot,
                         EquipmentSnapshot, EventSnapshot, RatingDataSnapshots, DamageProtectionDataSnapshots)
};

// ---- Data, built once on each side ----

Ptr<fox::shared::protocol::IdIntData> OurId(std::int32_t id) {
    return std::make_shared<fox::shared::protocol::IdIntData>(id);
}
Ptr<MId> TheirId(std::int32_t id) {
    return std::make_shared<MId>(MId{id});
}

// Our side is held by pointer, as the serializer takes it, and the other side by value. Copying a
// Shape is shallow: both copies share the nested records, so they must not be changed after the
// fixture has encoded them.
template <class Ours, class Theirs>
struct Shape {
    Ptr<Ours> ours;
    Theirs theirs;
};

// Both sides are filled in the same loop from the same locals, so a change to one has to be made
// to the other. The key 16 has to equal the one our serializer writes for this signal, or
// Checked() throws.
Shape<fox::matchnet::protocol::NetworkMessage, MMessage<MShoot>> ShootShape() {
    auto shoot = std::make_shared<fox::matchnet::protocol::ShootNetworkSignal>(
        OurId(21), std::vector<Ptr<fox::shared::protocol::HitData>>{});
    MMessage<MShoot> theirs{{16, std::make_shared<MShoot>(MShoot{TheirId(21), {}})}};
    for (int i = 0; i < 3; ++i) {
        // The x positions are 12.5, 13.5 and 14.5. Adding the whole number i keeps the fraction,
        // so msgpack-cxx still writes each of them as a float.
        std::vector<float> position{12.5f + i, 1.25f, -40.5f}, normal{0.125f, 0.75f, 0.5f};
        // The hits get the receivers 30, 31 and none, so that a nil inside a record is encoded and
        // decoded too.
        Opt<std::int32_t> receiver = i == 2 ? Opt<std::int32_t>() : Opt<std::int32_t>(30 + i);
        shoot->HitData->push_back(std::make_shared<fox::shared::protocol::HitData>(
            position, normal, std::uint8_t(i + 1), receiver));
        theirs.signal.Value->HitData.push_back(
            std::make_shared<MHit>(MHit{position, normal, std::uint8_t(i + 1), receiver}));
    }
    return {std::make_shared<fox::matchnet::protocol::NetworkMessage>(shoot), theirs};
}

// The two sides list the same parts in different orders: our constructor takes the damage list
// last, while the wire puts it second, straight after the author.
Shape<fox::matchnet::protocol::NetworkMessage, MMessage<MApplyDamage>> DamageShape() {
    auto apply = std::make_shared<fox::matchnet::protocol::ApplyDamageSignal>(
        OurId(21), OurId(21), std::make_shared<fox::shared::protocol::EquipmentIdData>(2),
        std::vector<Ptr<fox::matchnet::protocol::DamageData>>{});
    MMessage<MApplyDamage> theirs{
        {14, std::make_shared<MApplyDamage>(MApplyDamage{TheirId(21), {}, TheirId(2), TheirId(21)})}};
    for (int i = 0; i < 4; ++i) {
        // Four entries with receivers 30 to 33 and amounts 25.5 to 28.5. Our constructor order is
        // not the wire order, so the 14.25 given third here is the last value on the other side.
        apply->DamageDatas->push_back(std::make_shared<fox::matchnet::protocol::DamageData>(
            OurId(30 + i), 25.5f + i, 14.25f, 0.5f, 1.5f, fox::matchnet::protocol::DamageTarget::HeadShot,
            fox::shared::protocol::DamageResultType::CriticalHit, fox::matchnet::protocol::DamageType::Hp));
        // The enums are spelled out as numbers: 2 stands for Hp, 1 for HeadShot and 3 for
        // CriticalHit. If one of the enum values changes, Checked() stops the run until the number
        // here follows.
        theirs.signal.Value->DamageDatas.push_back(std::make_shared<MDamage>(
            MDamage{TheirId(30 + i), 25.5f + i, 0.5f, 1.5f, 2, 1, false, 3, 14.25f}));
    }
    return {std::make_shared<fox::matchnet::protocol::NetworkMessage>(apply), theirs};
}

// Fills our snapshot and its msgpack-cxx twin side by side. The order of the blocks below is free,
// since each list's place on the wire comes from the record and not from when it was filled.
Shape<fox::matchnet::protocol::PointCaptureModeSnapshot, MPointCapture> SnapshotShape() {
    auto s = std::make_shared<fox::matchnet::protocol::PointCaptureModeSnapshot>();
    MPointCapture m;
    // Emplace() puts a list in place and returns a reference to it, which the loop then fills. The
    // reference is good as long as the snapshot keeps that list.
    auto& points = s->ControlPoints.Emplace();
    for (int p = 0; p < 5; ++p) {
        auto cp = std::make_shared<fox::matchnet::protocol::ControlPointSnapshot>();
        cp->Id = std::uint8_t(p);
        // Both sides use the same expression, so the floats agree bit for bit: 0.375 for the first
        // point and 40.375 for the last.
        cp->CurrentCapturePoints = 10.0f * p + 0.375f;
        cp->ControlPointStateDescriptor =
            std::make_shared<fox::matchnet::protocol::OwnedByTeamStateDescriptor>(p % 2);
        cp->ControlPointPopulation = std::vector<std::int32_t>{p * 10, p * 10 + 1};
        cp->CPPopulationChanged = p % 2 == 0;
        points.push_back(cp);
        m.ControlPoints.push_back(std::make_shared<MControlPoint>(
            MControlPoint{std::uint8_t(p),
                          10.0f * p + 0.375f,
                          {1, std::make_shared<MOwned>(MOwned{std::uint8_t(p % 2)})},
                          {p * 10, p * 10 + 1},
                          p % 2 == 0}));
    }
    // These six references are taken once, before the loop, so each unit adds one entry to every
    // list.
    auto& damageable = s->DamageableSnapshots.Emplace();
    auto& spawnable = s->SpawnableSnapshots.Emplace();
    auto& consumable = s->ConsumableSnapshot.Emplace();
    auto& statistics = s->StatisticsSnapshot.Emplace();
    auto& equipment = s->EquipmentSnapshot.Emplace();
    auto& rating = s->RatingDataSnapshots.Emplace();
    for (int u = 0; u < 10; ++u) {
        // Two units share each group of ten: u = 0, 1, 2, 3 give 0, 1, 10, 11, and u = 9 gives 41.
        // All ten ids differ.
        const std::int32_t id = (u / 2) * 10 + u % 2;
        auto d = std::make_shared<fox::matchnet::protocol::DamageableDataSnapshot>();
        // The armor heal, armor damage, immortal and killer fields are left unset on our side; the
        // {} and nullptr entries of the twin stand for them by position.
        d->Id = OurId(id);
        d->MaxHealth = 100.5f;
        d->MaxArmor = 50.5f;
        d->HealAmount = 5.0f * u + 0.25f;
        d->HealthDamageAmount = 7.0f * u + 0.75f;
        d->Dead = u == 3;
        d->LastDamageEquipmentIdData = std::make_shared<fox::shared::protocol::EquipmentIdData>(u % 3);
        damageable.push_back(d);
        m.DamageableSnapshots.push_back(std::make_shared<MDamageable>(MDamageable{TheirId(id),
                                                                                  100.5f,
                                                                                  50.5f,
                                                                                  5.0f * u + 0.25f,
                                                                                  {},
                                                                                  7.0f * u + 0.75f,
                                                                                  {},
                                                                                  u == 3,
                                                                                  {},
                                                                                  TheirId(u % 3),
                                                                                  nullptr}));
        auto sp = std::make_shared<fox::matchnet::protocol::SpawnableDataSnapshot>();
        sp->UnitId = OurId(id);
        sp->ClientDataId = u / 2;
        sp->Spawned = true;
        sp->NetworkViewId = 1001 + u;
        sp->SelectedWeaponViewId = 2001 + u;
        sp->SpawnGroup = u % 2;
        sp->SpawnPoint = u;
        // Odd units are bots and even ones users, which the twin writes as 2 and 1.
        sp->DriverType =
            u % 2 ? fox::shared::protocol::DriverType::Bot : fox::shared::protocol::DriverType::User;
        spawnable.push_back(sp);
        m.SpawnableSnapshots.push_back(std::make_shared<MSpawnable>(
            MSpawnable{TheirId(id), u / 2, true, 1001 + u, 2001 + u, u % 2, u, {}, u % 2 ? 2 : 1, {}}));
        auto c = std::make_shared<fox::matchnet::protocol::ConsumableSnapshotData>();
        c->Id = OurId(id);
        c->Count = 2;
        c->ItemIntId = OurId(7);
        // The values run from 0 to 9000, so the integers take different widths: 0 fits in one
        // byte, while 1000 needs a marker and two bytes.
        c->LastActivationData = 1000 * u;
        consumable.push_back(c);
        m.ConsumableSnapshot.push_back(
            std::make_shared<MConsumable>(MConsumable{TheirId(id), 2, TheirId(7), 1000 * u, {}}));
        auto st = std::make_shared<fox::matchnet::protocol::StatisticsDataSnapshot>();
        st->Id = OurId(id);
        st->Kills = u;
        // Kills and deaths add up to 9 for every unit: u = 3 gives 3 and 6.
        st->Deaths = 9 - u;
        st->Assists = u / 3;
        statistics.push_back(st);
        m.StatisticsSnapshot.push_back(
            std::make_shared<MStatistics>(MStatistics{TheirId(id), u, 9 - u, u / 3}));
        auto e = std::make_shared<fox::matchnet::protocol::EquipmentSnapshotData>();
        e->Id = OurId(id);
        e->CurrentEquipmentId = 1;
        e->CurrentWeaponId = 5 + u % 2;
        e->PreviousWeaponId = 4;
        equipment.push_back(e);
        m.EquipmentSnapshot.push_back(std::make_shared<MEquipment>(MEquipment{TheirId(id), 1, 5 + u % 2, 4}));
        auto r = std::make_shared<fox::matchnet::protocol::RatingDataSnapshot>();
        r->Id = OurId(id);
        // Ratings run from 0 to 1350 and cross another width step: 150 takes one byte after its
        // marker, 300 takes two.
        r->Points = 150 * u;
        rating.push_back(r);
        m.RatingDataSnapshots.push_back(std::make_shared<MRating>(MRating{TheirId(id), 150 * u}));
    }
    auto& teams = s->TeamPointsSnapshots.Emplace();
    for (int t = 0; t < 2; ++t) {
        auto tp = std::make_shared<fox::matchnet::protocol::TeamPointsSnapshot>();
        tp->Id = t;
        tp->Points = 400 + t;
        tp->Kills = 12 + t;
        teams.push_back(tp);
        m.TeamPointsSnapshots.push_back(std::make_shared<MTeamPoints>(MTeamPoints{t, 400 + t, 12 + t}));
    }
    s->GameStateSnapshot = std::make_shared<fox::matchnet::protocol::GameStateSnapshot>();
    // The assignment runs from right to left and sets all three flags to true. EndGame is not
    // touched and has to encode as nil to match the twin.
    s->GameStateSnapshot->ClientsLoaded = s->GameStateSnapshot->SceneConfigsReceived =
        s->GameStateSnapshot->GameStarted = true;
    m.GameStateSnapshot = std::make_shared<MGameState>(MGameState{true, true, true, {}});
    s->TimeSnapshot = std::make_shared<fox::matchnet::protocol::TimeSnapshot>();
    // This value needs the full four-byte integer form on the wire.
    s->TimeSnapshot->GameStartTimestamp = 123'456'789;
    m.TimeSnapshot = std::make_shared<MTime>(MTime{123'456'789});
    return {s, m};
}

template <class Theirs>
std::vector<std::uint8_t> Pack(const Theirs& theirs) {
    // The buffer frees its memory when the function returns, so the bytes are copied into the
    // vector.
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, theirs);
    return {buffer.data(), buffer.data() + buffer.size()};
}

// Same data, same bytes: the comparison is like for like.
template <class Ours, class Theirs>
std::vector<std::uint8_t> Checked(const Shape<Ours, Theirs>& shape) {
    auto bytes = MessagePackSerializer::Serialize(shape.ours);
    auto theirs = Pack(shape.theirs);
    // Comparing whole encodings also checks everything the twins state by hand: field order, union
    // keys, enum numbers and unset slots.
    if (bytes != theirs) {
        size_t i = 0;
        while (i < bytes.size() && i < theirs.size() && bytes[i] == theirs[i]) ++i;
        throw std::logic_error("the two sides of a shape differ at byte " + std::to_string(i) + " of " +
                               std::to_string(bytes.size()) + ": ours " + std::to_string(bytes[i]) +
                               ", theirs " + std::to_string(theirs[i]));
    }
    return bytes;
}

// Holds a shape with its encoding, so the decode cases can all read the same bytes. A Fixture
// exists only if both libraries agreed on those bytes, because the constructor lets the exception
// from Checked() through.
template <class Ours, class Theirs>
struct Fixture {
    Shape<Ours, Theirs> shape;
    std::vector<std::uint8_t> plain;
    // Members are initialised in the order they are declared, so shape has to stay above plain:
    // Checked() reads the member, not the parameter that was just moved from.
    explicit Fixture(Shape<Ours, Theirs> s) : shape(std::move(s)), plain(Checked(shape)) {}
};

// The static is built on the first call and reused by every later case. The benchmarks fetch it
// before their loops, so neither building nor checking is timed. The template arguments are
// deduced from the Shape passed in.
const auto& Shoot() {
    static const Fixture f(ShootShape());
    return f;
}
const auto& Damage() {
    static const Fixture f(DamageShape());
    return f;
}
struct SnapshotFixture : Fixture<fox::matchnet::protocol::PointCaptureModeSnapshot, MPointCapture> {
    std::vector<std::uint8_t> lz4;  // the message as it travels
    // The base is complete before lz4 is initialised, so shape.ours is already filled and checked
    // when it is serialized a second time.
    SnapshotFixture() : Fixture(SnapshotShape()), lz4(LZ4MessagePackSerializer::Serialize(shape.ours)) {
        // 0xc9 is the ext32 marker. A message that went out uncompressed would start differently,
        // and Block() would then point into ordinary data. The size test keeps BlockLength() from
        // going negative.
        if (lz4.size() < 11 || lz4[0] != 0xc9)
            throw std::logic_error("the snapshot does not travel compressed");
    }
    // The compressed form's header: ext32, its length, type 99, int32 plain length; then the block.
    int PlainLength() const { return static_cast<int>(plain.size()); }
    // The 11 bytes are the ext32 marker (1), its length (4), the type (1) and the int32 with its
    // own marker (5). A change to the header layout has to be made here, in BlockLength() and in
    // the constructor's check.
    const char* Block() const { return reinterpret_cast<const char*>(lz4.data() + 11); }
    int BlockLength() const { return static_cast<int>(lz4.size() - 11); }
};
const SnapshotFixture& Snapshot() {
    static const SnapshotFixture f;
    return f;
}

// The output vector is kept across iterations. clear() leaves its capacity alone, so after the
// first pass the loop measures encoding and not the growth of the buffer.
template <class F>
void EncodeOurs(benchmark::State& state, const F& f) {
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out.clear();
        MessagePackSerializer::Serialize(out, f.shape.ours);
        benchmark::DoNotOptimize(out.data());
    }
    // Counters are set after the loop and so cost no measured time. The size holds for both sides,
    // since their encodings are equal.
    state.counters["bytes"] = static_cast<double>(f.plain.size());
}
template <class F>
void EncodeTheirs(benchmark::State& state, const F& f) {
    // Reused in the same way as the vector on our side: clear() only resets the size, so the
    // allocation is made once.
    msgpack::sbuffer buffer(4096);
    for (auto _ : state) {
        buffer.clear();
        msgpack::pack(buffer, f.shape.theirs);
        benchmark::DoNotOptimize(buffer.data());
    }
}
// Ours has to be named by the caller because it appears only in the result. The decoded value dies
// at the end of each pass, so freeing its records is part of the time.
template <class Ours, class F>
void DecodeOurs(benchmark::State& state, const F& f) {
    for (auto _ : state) {
        auto value = MessagePackSerializer::Deserialize<Ours>(f.plain);
        benchmark::DoNotOptimize(value.get());
    }
}
// Decodes in two steps: unpack() builds a tree of generic objects, then convert() copies it into
// the typed records. Both the tree and the records are released before returning, so the cost of
// freeing is counted as it is for our decoder.
template <class Theirs>
void Convert(const char* data, size_t size) {
    // The handle owns the memory behind the object tree, so it has to live until convert() has
    // finished.
    msgpack::object_handle handle = msgpack::unpack(data, size);
    Theirs value;
    // Throws if the data does not fit the record types, so a mismatched shape stops the run and
    // does not yield a time.
    handle.get().convert(value);
    benchmark::DoNotOptimize(&value);
}
template <class Theirs, class F>
void DecodeTheirs(benchmark::State& state, const F& f) {
    for (auto _ : state) Convert<Theirs>(reinterpret_cast<const char*>(f.plain.data()), f.plain.size());
}

// Ours and msgpack-cxx in turn in every iteration (a batch of `batch` decodes each, so the clock reads
// stay small beside them), so both see the same machine load: the manual time is ours, the counter
// "times" is their time over ours (higher is faster).
template <class OursFn, class TheirsFn>
void DecodeAgainstTheirs(benchmark::State& state, int batch, OursFn ours_decode, TheirsFn theirs_decode) {
    using Clock = std::chrono::steady_clock;
    // Totals over all iterations; the counter is worked out from these sums once the loop is done.
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) ours_decode();
        // This one reading ends our batch and starts theirs, so nothing between the two goes
        // uncounted.
        auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) theirs_decode();
        auto t2 = Clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
        // Manual time has to be set in every iteration. Dividing by the batch gives the time of
        // one decode: 16 decodes in 8 microseconds are reported as 0.5.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / batch);
    }
    // A ratio of sums, not a mean of per-iteration ratios, so one disturbed iteration weighs only
    // by its length. Totals of 6 ms for theirs and 3 ms for ours give 2.0.
    state.counters["times"] =
        std::chrono::duration<double>(theirs).count() / std::chrono::duration<double>(ours).count();
}
// Used for both small messages, with 16 decodes per clock reading; the much larger snapshot is run
// one at a time.
template <class Theirs, class F>
void SignalAgainstTheirs(benchmark::State& state, const F& f) {
    DecodeAgainstTheirs(
        state, 16,
        [&] {
            auto value = MessagePackSerializer::Deserialize<fox::matchnet::protocol::NetworkMessage>(f.plain);
            benchmark::DoNotOptimize(value.get());
        },
        [&] { Convert<Theirs>(reinterpret_cast<const char*>(f.plain.data()), f.plain.size()); });
}
void BM_Shoot_Decode_AgainstMsgpackCxx(benchmark::State& s) {
    SignalAgainstTheirs<MMessage<MShoot>>(s, Shoot());
}
void BM_Damage_Decode_AgainstMsgpackCxx(benchmark::State& s) {
    SignalAgainstTheirs<MMessage<MApplyDamage>>(s, Damage());
}
void BM_Snapshot_DecodeLz4_AgainstMsgpackCxx(benchmark::State& state) {
    const auto& f = Snapshot();
    // Sized to the exact plain length and allocated once outside the loop, so the msgpack-cxx side
    // is not charged for a fresh output buffer on every decode.
    std::vector<char> buffer(f.plain.size());
    DecodeAgainstTheirs(
        state, 1,
        [&] {
            auto value =
                LZ4MessagePackSerializer::Deserialize<fox::matchnet::protocol::PointCaptureModeSnapshot>(
                    f.lz4);
            benchmark::DoNotOptimize(value.get());
        },
        [&] {
            int n = LZ4_decompress_safe(f.Block(), buffer.data(), f.BlockLength(), f.PlainLength());
            // LZ4_decompress_safe returns the number of bytes written, or a negative number on
            // failure. Comparing with the full length catches both an error and a short result,
            // and makes buffer.size() the right length for Convert().
            if (n != f.PlainLength()) throw std::logic_error("LZ4 block does not decompress");
            Convert<MPointCapture>(buffer.data(), buffer.size());
        });
}

void BM_Shoot_Encode_Ours(benchmark::State& s) {
    EncodeOurs(s, Shoot());
}
void BM_Shoot_Encode_MsgpackCxx(benchmark::State& s) {
    EncodeTheirs(s, Shoot());
}
void BM_Shoot_Decode_Ours(benchmark::State& s) {
    DecodeOurs<fox::matchnet::protocol::NetworkMessage>(s, Shoot());
}
void BM_Shoot_Decode_MsgpackCxx(benchmark::State& s) {
    DecodeTheirs<MMessage<MShoot>>(s, Shoot());
}
void BM_Damage_Encode_Ours(benchmark::State& s) {
    EncodeOurs(s, Damage());
}
void BM_Damage_Encode_MsgpackCxx(benchmark::State& s) {
    EncodeTheirs(s, Damage());
}
void BM_Damage_Decode_Ours(benchmark::State& s) {
    DecodeOurs<fox::matchnet::protocol::NetworkMessage>(s, Damage());
}
void BM_Damage_Decode_MsgpackCxx(benchmark::State& s) {
    DecodeTheirs<MMessage<MApplyDamage>>(s, Damage());
}

void BM_Snapshot_DecodeLz4_Ours(benchmark::State& state) {
    // Fetched before the loop, so a first call that builds the fixture is not timed.
    const auto& f = Snapshot();
    for (auto _ : state) {
        auto value =
            LZ4MessagePackSerializer::Deserialize<fox::matchnet::protocol::PointCaptureModeSnapshot>(f.lz4);
        benchmark::DoNotOptimize(value.get());
    }
    // The two sizes show how much the message shrinks on the wire; the LZ4 figure includes the 11
    // header bytes.
    state.counters["plain"] = static_cast<double>(f.plain.size());
    state.counters["lz4"] = static_cast<double>(f.lz4.size());
}
void BM_Snapshot_DecodeLz4_MsgpackCxx(benchmark::State& state) {
    const auto& f = Snapshot();
    std::vector<char> buffer(f.plain.size());
    for (auto _ : state) {
        // Does by hand what our LZ4 deserializer does in one call: expand the block, then decode
        // the plain bytes. Both steps are inside the timed loop.
        int n = LZ4_decompress_safe(f.Block(), buffer.data(), f.BlockLength(), f.PlainLength());
        if (n != f.PlainLength()) throw std::logic_error("LZ4 block does not decompress");
        Convert<MPointCapture>(buffer.data(), buffer.size());
    }
}
// Runs only the expansion step, with the same block and output size as the msgpack-cxx case.
// PrintRatios() divides its time by that of our whole decode, which shows how much of it the
// decompression could account for.
void BM_Snapshot_Lz4DecompressOnly(benchmark::State& state) {
    const auto& f = Snapshot();
    std::vector<char> buffer(f.plain.size());
    for (auto _ : state) {
        int n = LZ4_decompress_safe(f.Block(), buffer.data(), f.BlockLength(), f.PlainLength());
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The function names become the run names that PrintRatios() looks up as strings. After a rename
// its strings have to follow, or the line for that pair silently disappears.
BENCHMARK(BM_Shoot_Encode_Ours);
BENCHMARK(BM_Shoot_Encode_MsgpackCxx);
BENCHMARK(BM_Shoot_Decode_Ours);
BENCHMARK(BM_Shoot_Decode_MsgpackCxx);
BENCHMARK(BM_Damage_Encode_Ours);
BENCHMARK(BM_Damage_Encode_MsgpackCxx);
BENCHMARK(BM_Damage_Decode_Ours);
BENCHMARK(BM_Damage_Decode_MsgpackCxx);
BENCHMARK(BM_Snapshot_DecodeLz4_Ours);
BENCHMARK(BM_Snapshot_DecodeLz4_MsgpackCxx);
BENCHMARK(BM_Snapshot_Lz4DecompressOnly);
// These three pass their own time to SetIterationTime and so need UseManualTime(). Their result is
// the "times" counter in the table; PrintRatios() does not use them.
BENCHMARK(BM_Shoot_Decode_AgainstMsgpackCxx)->UseManualTime();
BENCHMARK(BM_Damage_Decode_AgainstMsgpackCxx)->UseManualTime();
BENCHMARK(BM_Snapshot_DecodeLz4_AgainstMsgpackCxx)->UseManualTime();

// Keeps each run's time per iteration, so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The library calls this as results come in, possibly many times in one run, so the times are
    // gathered in members. The runs are then passed on to the base class, which still prints the
    // table.
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the benchmark (the machine is shared and noisy).
        for (const Run& run : runs) {
            // A single run is stored only while no median is known for its name. Without
            // repetitions this is the one value used; with them it is a placeholder until the
            // median arrives.
            if (run.run_type == Run::RT_Iteration && !medians_.count(run.run_name.str()))
                times_[run.run_name.str()] = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // Recording the name keeps a later single run of the same benchmark from
                // overwriting its median.
                medians_.insert(run.run_name.str());
                times_[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // To be called after all benchmarks have run, since it reads only what ReportRuns() has
    // gathered. The last argument of each call is the target: encoding has to keep level with
    // msgpack-cxx, decoding has to be twice as fast.
    void PrintRatios() const {
        std::printf("\nratios (msgpack-cxx time / ours, higher is faster):\n");
        Ratio("shoot encode", "BM_Shoot_Encode_MsgpackCxx", "BM_Shoot_Encode_Ours", 1.0);
        Ratio("shoot decode", "BM_Shoot_Decode_MsgpackCxx", "BM_Shoot_Decode_Ours", 2.0);
        Ratio("damage encode", "BM_Damage_Encode_MsgpackCxx", "BM_Damage_Encode_Ours", 1.0);
        Ratio("damage decode", "BM_Damage_Decode_MsgpackCxx", "BM_Damage_Decode_Ours", 2.0);
        Ratio("snapshot decode (LZ4 form)", "BM_Snapshot_DecodeLz4_MsgpackCxx", "BM_Snapshot_DecodeLz4_Ours",
              2.0);
        // Both entries have to be there; a run that filters out either benchmark skips this line.
        auto lz4 = times_.find("BM_Snapshot_Lz4DecompressOnly");
        auto ours = times_.find("BM_Snapshot_DecodeLz4_Ours");
        if (lz4 != times_.end() && ours != times_.end())
            std::printf("  %-28s %6.2f of our decode\n", "LZ4_decompress_safe alone",
                        lz4->second / ours->second);
    }

private:
    // Divides their time by ours: 300 ns against 150 ns gives 2.00, which meets a target of 2.0.
    // Both times are in the same unit, so the unit cancels out.
    void Ratio(const char* what, const char* theirs, const char* ours, double target) const {
        auto t = times_.find(theirs);
        auto o = times_.find(ours);
        // A pair is left out without a message when either side did not run, for example under
        // --benchmark_filter.
        if (t == times_.end() || o == times_.end()) return;
        const double ratio = t->second / o->second;
        // The test uses the unrounded ratio, so 1.996 is printed as 2.00 and still counts as not
        // met.
        std::printf("  %-28s %6.2f (target %.1f: %s)\n", what, ratio, target,
                    ratio >= target ? "met" : "NOT met");
    }
    // Time per iteration by run name; the set below holds the names whose entry is already a
    // median.
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace bench

// Written out in place of the library's ready-made main because the custom reporter has to be
// passed in and asked for its ratios at the end.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize() removes the flags it knows from argv, so whatever is left is a mistake and ends
    // the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only prints. A missed target does not change the exit code, which stays 0.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
