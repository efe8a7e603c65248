/*
 * Fixes the field order and null handling of single signal records, apart from the envelope that
 * carries them. Most tests build a record, write it with Wire and compare the hex text, or read
 * hand-written bytes with Read and look at the members. Values are chosen to differ within a
 * record where a swapped pair of fields has to show. Others cover damage totals, comparison with
 * an equipment snapshot, and the difference between class and struct when nil is read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/InvalidCastException.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/AppliedDamageEntry.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ConsumableBuyData.h"
#include "match-network/protocol/signals/DamageData.h"
#include "match-network/protocol/signals/DeathStatisticsNetworkSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/LeaveSpawnPointNetworkSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ReceivedDamageEntry.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/WeaponSelectSignal.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::matchnet::protocol {
namespace {

using test::Id;
using test::Read;
using test::Wire;

TEST(DamageDataTest, ConstructorOrderIsNotKeyOrder) {
    // The floats 1 to 4 are passed as amount, distance, armor and critical, but travel as 1, 3, 4
    // and, in the last of nine places, 2. Code that fills the record by constructor position must
    // not assume the same order on the wire.
    DamageData damage(Id(5), 1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(damage.Amount, 1.0f);
    EXPECT_EQ(damage.Distance, 2.0f);
    EXPECT_EQ(damage.ArmorMod, 3.0f);
    EXPECT_EQ(damage.CriticalMod, 4.0f);
    EXPECT_EQ(Wire(damage),
              "99 91 05 ca 3f 80 00 00 ca 40 40 00 00 ca 40 80 00 00 00 00 c2 00 ca 40 00 00 00");
}

TEST(DamageSignalTest, ConstructorTakesSourceBeforeTheList) {
    // The second argument, 2, is written last, after the empty list (90) and the equipment id 3.
    ApplyDamageSignal signal(Id(1), Id(2), std::make_shared<shared::protocol::EquipmentIdData>(3),
                             std::vector<std::shared_ptr<DamageData>>{});
    EXPECT_EQ(Wire(signal), "94 91 01 90 91 03 91 02");
}

TEST(DamageStatisticsTest, EntriesNameTheOtherUnitAndAddWithoutBound) {
    ReceivedDamageEntry received(10.0f, Id(7), nullptr);
    // Starting from the largest float, adding the same amount again gives infinity, which shows
    // that the total is not clamped.
    AppliedDamageEntry applied(std::numeric_limits<float>::max(), Id(8), nullptr);
    received.AddDamage(2.5f);
    applied.AddDamage(std::numeric_limits<float>::max());
    EXPECT_EQ(received.GetDamage(), 12.5f);
    EXPECT_EQ(received.GetId()->Id, 7);
    EXPECT_EQ(applied.GetId()->Id, 8);
    EXPECT_EQ(applied.GetDamage(), std::numeric_limits<float>::infinity());
}

// A history entry of a type the union does not list travels as nil and comes back as a null element.
class UnlistedEntry : public ReceivedDamageEntry {
    // Derives from a listed entry type, so that the lookup has to go by the exact type to miss it.
    FOX_INLINE_CLASS(UnlistedEntry, "Test.UnlistedEntry", ReceivedDamageEntry)
public:
    UnlistedEntry() : ReceivedDamageEntry(1.0f, nullptr, nullptr) {}
};

TEST(DamageStatisticsTest, UnlistedHistoryEntryReadsAsNull) {
    DeathStatisticsNetworkSignal signal;
    signal.DamageHistory = std::vector<std::shared_ptr<IDamageStatistics>>{
        std::make_shared<UnlistedEntry>(), std::make_shared<AppliedDamageEntry>(4.0f, Id(2), nullptr)};
    const std::string bytes = Wire(signal);
    // The list still says 92, two elements: the unlisted entry becomes c0 and the applied one
    // follows under key 1 with damage 4.0 and unit 2. Keeping the slot means later entries do not
    // shift, so readers of the history must expect null elements.
    EXPECT_EQ(bytes, "93 92 c0 92 01 93 ca 40 80 00 00 91 02 c0 c0 c0");
    auto back = Read<DeathStatisticsNetworkSignal>(bytes);
    ASSERT_EQ(back->DamageHistory->size(), 2u);
    EXPECT_EQ((*back->DamageHistory)[0], nullptr);
    EXPECT_NE(dynamic_cast<AppliedDamageEntry*>((*back->DamageHistory)[1].get()), nullptr);
}

TEST(AttackSignalTest, ReadFromAnEmptyArrayHoldsNulls) {
    // An array shorter than the record is accepted, and members beyond its end stay null. Code
    // that handles a received attack therefore cannot rely on a source or a hit list.
    auto attack = Read<AttackNetworkSignal>("90");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->sourceId, nullptr);
    EXPECT_TRUE(attack->HitData.IsNull());
}

TEST(HitDataTest, AbsentSurfaceAndReceiverAreNil) {
    shared::protocol::HitData hit(std::vector<float>{}, nullptr, std::nullopt, std::nullopt);
    // The first list is empty and written as 90, the second is null and written as c0, so the two
    // states stay distinct on the wire.
    EXPECT_EQ(Wire(hit), "94 90 c0 c0 c0");
}

TEST(ActivationDataTest, EachSubtypeTravelsUnderItsKey) {
    // The pointer is converted to the base on purpose. Wire goes by the declared type, and a
    // pointer to HealActivationData would give just the record 91 cd 03 e8, without key 1.
    EXPECT_EQ(Wire(std::shared_ptr<ActivationData>(std::make_shared<HealActivationData>(1000))),
              "92 01 91 cd 03 e8");
    auto grenade =
        std::make_shared<GrenadeActivationData>(5, std::make_shared<NetworkData>(1001, 2), nullptr);
    auto buy = std::make_shared<ConsumableBuyData>(5, std::make_shared<NetworkData>(1001, 2), nullptr);
    // Grenade and purchase have the same body, where cd 03 e9 is 1001. Key 0 or 3 alone decides
    // which type is read back.
    EXPECT_EQ(Wire(std::shared_ptr<ActivationData>(grenade)), "92 00 93 05 92 cd 03 e9 02 c0");
    EXPECT_EQ(Wire(std::shared_ptr<ActivationData>(buy)), "92 03 93 05 92 cd 03 e9 02 c0");
}

TEST(ConsumableSignalTest, FollowUpHasTheActivationsBytes) {
    auto descriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(Id(10), Id(2));
    auto heal = std::make_shared<HealActivationData>(7);
    // Both are written as bare records, so what separates them is their envelope key, 12 or 13.
    EXPECT_EQ(Wire(PostActivationConsumableNetworkSignal(descriptor, heal, 3)),
              Wire(ActivateConsumableNetworkSignal(descriptor, heal, 3)));
}

TEST(WeaponSelectSignalTest, WeaponBeforeEquipment) {
    EXPECT_EQ(Wire(WeaponSelectSignal(Id(1), 7, 3)), "93 91 01 07 03");
}

// One row of the comparison table below. The three optional ids are given in the order equipment,
// weapon, previous weapon, and an empty one stands for a snapshot without that value.
struct SelectCase {
    const char* name;
    std::optional<std::int32_t> equipment, weapon, previous;
    std::int32_t unit;
    bool equal;
};

TEST(SelectWeaponSignalTest, EqualsAnEquipmentSnapshot) {
    // The last argument, 99, has no counterpart in the snapshots below, and the first case is
    // still equal, so it takes no part in the comparison.
    const SelectWeaponNetworkSignal signal(Id(10), 1, 5, 4, 99);
    const SelectCase cases[] = {
        {"all match, separate id object", 1, 5, 4, 10, true},
        {"no current weapon", 1, std::nullopt, 4, 10, false},
        {"no equipment", std::nullopt, 5, 4, 10, false},
        {"no previous weapon", 1, 5, std::nullopt, 10, false},
        {"other weapon", 1, 6, 4, 10, false},
        {"other unit", 1, 5, 4, 11, false},
    };
    for (const auto& c : cases) {
        EquipmentSnapshotData snapshot;
        // A new id is made for each case, so unit 10 has to match by value and not by pointer.
        snapshot.Id = Id(c.unit);
        snapshot.CurrentEquipmentId = c.equipment;
        snapshot.CurrentWeaponId = c.weapon;
        snapshot.PreviousWeaponId = c.previous;
        EXPECT_EQ(signal.Equals(&snapshot), c.equal) << c.name;
    }
    // The casts choose between the typed and the general overload. Null compares as unequal in
    // both, while a non-null object that is not an equipment snapshot throws instead of returning
    // false.
    EXPECT_FALSE(signal.Equals(static_cast<const EquipmentSnapshotData*>(nullptr)));
    EXPECT_FALSE(signal.Equals(static_cast<const rt::Object*>(nullptr)));
    EXPECT_THROW(signal.Equals(static_cast<const rt::Object*>(&signal)), core::InvalidCastException);
    EXPECT_EQ(signal.Data()->Id, 10);
}

TEST(SpawnRequestTest, BotRequest) {
    ClientsSpawnRequestSignal request;
    request.UnitId = Id(10);
    request.NetworkViewId = 1001;
    request.SelectedWeaponId = 5;
    request.IsBot = true;
    EXPECT_EQ(Wire(request), "94 91 0a cd 03 e9 05 c3");
}

TEST(GameEndTest, ClassAndStructForms) {
    EXPECT_EQ(Wire(GameEndSignal(std::nullopt, std::nullopt)), "92 c0 c0");
    EXPECT_EQ(Wire(GameEndSignal(1, GameEndReason::Timeout)), "92 01 01");
    EXPECT_EQ(Wire(EndGameSignal(std::nullopt, std::nullopt)), "92 c0 c0");
    // With different numbers the order becomes visible: winner 1 comes first, then reason 3, a
    // draw.
    auto back = Read<GameEndSignal>("92 01 03");
    EXPECT_EQ(back->WinnerTeamIndex, 1);
    EXPECT_EQ(back->EndReason, GameEndReason::Draw);
    // Nil for the class form is a null pointer. The struct form has no null state, so the same
    // byte has to fail, with the text checked below.
    EXPECT_EQ(Read<GameEndSignal>("c0"), nullptr);
    try {
        Read<EndGameSignal>("c0");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
}

TEST(SnapshotUpdateTest, AbsentSourceIsNil) {
    PointCaptureModeSnapshotUpdateSignal update;
    update.SnapshotId = 4;
    EXPECT_EQ(Wire(update), "93 c0 04 c0");
    auto back = Read<PointCaptureModeSnapshotUpdateSignal>("93 c0 04 c0");
    EXPECT_EQ(back->GetSnapshotId(), 4);
    EXPECT_FALSE(back->GetSourceSnapshotId().has_value());
    // The second place is the snapshot's own id and the third its source, so 05 03 is snapshot 5
    // based on snapshot 3. A nil source reads as an empty optional rather than 0.
    EXPECT_EQ(Read<PointCaptureModeSnapshotUpdateSignal>("93 c0 05 03")->GetSourceSnapshotId(), 3);
}

TEST(NullMembersTest, NilAgainstEmpty) {
    EXPECT_EQ(Wire(LeaveSpawnPointNetworkSignal(nullptr)), "91 c0");
    EXPECT_EQ(Wire(AchievementNetworkSignal(std::vector<std::shared_ptr<AchievementData>>{})), "91 90");
    // A null list is nil and an empty one is 90, so a writer must pick the one it means.
    EXPECT_EQ(Wire(AchievementNetworkSignal(nullptr)), "91 c0");
}

}  // namespace
}  // namespace fox::matchnet::protocol
