/*
 * Checks how the match host treats weapon choices sent by two joined players. The fixture starts a
 * host, joins both clients, spawns a unit for each and lets the host settle, so a test begins with
 * both units in play. A test then sends choices, settles again and compares three views of the
 * result: the signals each client got back, the host's count of refusals, and the equipment part
 * of its latest snapshot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/GunGamePlayData.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace weapon_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kUnitB = 10;

// A knife (no gun), a rifle and a pistol; set 1 holds the rifle and the pistol (two guns), set 2 the
// knife and the rifle (one gun).
std::shared_ptr<matchnet::match::UnitServerData> Unit() {
    // The weapons must be added before the sets are built: adding an item gives it the id that
    // `entry` reads back.
    Inventory inventory;
    auto knife = inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("KNIFE"))});
    auto rifle = inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE")), std::make_shared<GunGamePlayData>()});
    auto pistol = inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("PISTOL")), std::make_shared<GunGamePlayData>()});
    // A set refers to its weapon by id, through a fresh IdIntData, not by holding the item itself.
    auto entry = [](const std::shared_ptr<Item>& item) {
        return std::make_shared<ItemEquip>(std::make_shared<IdIntData>(item->GetData<IdIntData>()->Id),
                                           ItemEquip::SlotMap{}, true);
    };
    inventory.AddWithIdAllocation({std::make_shared<EquipmentData>(
        1, rt::List<std::shared_ptr<ItemEquip>>{entry(rifle), entry(pistol)})});
    // Choices number the guns only. The knife takes no number, so in this set weapon 0 is accepted
    // and weapon 1 is refused, although the list has two entries.
    inventory.AddWithIdAllocation({std::make_shared<EquipmentData>(
        2, rt::List<std::shared_ptr<ItemEquip>>{entry(knife), entry(rifle)})});
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    unit->WriteInventory(inventory);
    return unit;
}

RoomProperties Properties() {
    return testing::HostProperties({{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}}, Unit);
}

// The weapon choices the host sent this phone.
std::vector<std::shared_ptr<SelectWeaponNetworkSignal>> Choices(const HostClient& c) {
    return c.Of<SelectWeaponNetworkSignal>();
}

// Two phones in one match: A plays unit 0, B unit 10.
class MatchHostWeaponTest : public testing::MatchHostTestBase {
protected:
    MatchHostWeaponTest() {
        StartHost(room::RoomServerSettings{}, [](MatchHostSettings& s) { s.ImmortalityTimeMs = 0; });
        // A joins first and brings the room properties; B joins the same match without any.
        const RoomProperties properties = Properties();
        a_ = &Join(kUserA, &properties);
        b_ = &Join(kUserB, nullptr);
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
    }

    // The final 4 is the signal's own id, which the accept test expects to get back unchanged as
    // SignalId.
    static std::shared_ptr<SelectWeaponNetworkSignal> Choice(std::int32_t unit, std::int32_t set,
                                                             std::int32_t weapon, std::int32_t previous) {
        return std::make_shared<SelectWeaponNetworkSignal>(std::make_shared<IdIntData>(unit), set, weapon,
                                                           previous, 4);
    }
    // Looks the unit up in the newest snapshot. Null means no snapshot, no equipment list or no
    // entry for this unit, so a test can also assert that nothing was recorded.
    std::shared_ptr<EquipmentSnapshotData> Entry(std::int32_t unit) const {
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            plugin_->Snapshot(plugin_->LastSnapshotNumber()));
        if (!s || !s->EquipmentSnapshot) return nullptr;
        for (const auto& e : *s->EquipmentSnapshot)
            if (e->Id && e->Id->Id == unit) return e;
        return nullptr;
    }
};

TEST_F(MatchHostWeaponTest, AnAcceptedChoiceReachesEveryPhoneTheSenderTooAndTheSnapshot) {
    ASSERT_EQ(plugin_->SpawnedUnits(), 2u);
    Send(*a_, Choice(kUnitA, 1, 1, 0));  // the pistol
    Settle();
    Send(*a_, Choice(kUnitA, 2, 0, -1));  // the other set: no previous weapon there yet
    Settle();
    EXPECT_EQ(plugin_->Refused(), 0);
    for (HostClient* c : {a_, b_}) {
        ASSERT_EQ(Choices(*c).size(), 2u);
        EXPECT_EQ(Choices(*c)[0]->UnitId->Id, kUnitA);
        EXPECT_EQ(Choices(*c)[0]->EquipmentId, 1);
        EXPECT_EQ(Choices(*c)[0]->SelectedWeaponId, 1);
        EXPECT_EQ(Choices(*c)[0]->SignalId, 4);
        EXPECT_EQ(Choices(*c)[1]->EquipmentId, 2);
    }
    auto entry = Entry(kUnitA);
    ASSERT_TRUE(entry);
    // The snapshot holds the latest choice only: set 2, weapon 0, and the -1 that was sent as the
    // previous weapon.
    EXPECT_EQ(entry->CurrentEquipmentId, 2);
    EXPECT_EQ(entry->CurrentWeaponId, 0);
    EXPECT_EQ(entry->PreviousWeaponId, -1);
}

TEST_F(MatchHostWeaponTest, ChoicesOutsideTheUnitsSetsOrOfAnotherUnitAreRefused) {
    // In turn: weapon 2 is past set 1's guns 0 and 1; previous -2 is below -1, the value accepted
    // for none; set 2 has one gun, so no weapon 1; set 3 does not exist.
    for (const auto& choice : {Choice(kUnitA, 1, 2, 0), Choice(kUnitA, 1, 0, -2), Choice(kUnitA, 2, 1, 0),
                               Choice(kUnitA, 3, 0, 0)})
        Send(*a_, choice);
    // The numbers fit set 1, but B sends them for A's unit. This is the fifth refusal.
    Send(*b_, Choice(kUnitA, 1, 0, 0));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 5);
    EXPECT_TRUE(Choices(*a_).empty());
    EXPECT_TRUE(Choices(*b_).empty());
    // A refused choice leaves no entry behind.
    EXPECT_FALSE(Entry(kUnitA));
    // B's valid choice for its own unit still reaches both phones, so an earlier refusal does not
    // block the sender.
    Send(*b_, Choice(kUnitB, 2, 0, 0));
    Settle();
    EXPECT_EQ(Choices(*a_).size(), 1u);
    EXPECT_EQ(Choices(*b_).size(), 1u);
}

}  // namespace weapon_tests
}  // namespace fox::peers::matchhost
