/*
 * Runs a client's battle services and a match host side by side and checks that shots fired by
 * auto-shoot become damage on the host. Two armed units face each other; the shoot services emit
 * network signals, HostSender passes them to the host through the phone's room client, and the
 * host applies them and publishes snapshots. The test reads the result from those snapshots and
 * not from the client's own state. Both sides have to agree on unit ids and on the rifle's
 * inventory id, or the host could not match a hit to its units.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/aim/AimContextService.h"
#include "battle/tests/aim/ArmedBot.h"
#include "battle/weapons/WeaponGameContextService.h"
#include "battle/weapons/shoot/ShootContextService.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

// A client's battle, its units driven by the bot code, against the match host on the in-process room
// server: what auto-shoot fires reaches the host, which applies it.
namespace fox::peers::matchhost {
namespace auto_shoot_room_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;

constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kBot = 10;
constexpr std::int32_t kRifle = 1;  // the rifle's inventory id on the host and in the client's hands

// The index key, both definition ids and the inventory entry in HostUnit() must all say "RIFLE",
// since the host finds the damage of a hit through that name.
std::shared_ptr<const shared::DefinitionsWrapper> HostItems() {
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Id = std::string("RIFLE");
    damage->Damage = std::make_shared<shared::ComplexValue>(25.0f, 1.0f, 0.0f);
    damage->HeadDamageMod = std::make_shared<shared::ComplexValue>(2.0f, 1.0f, 0.0f);
    damage->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    auto shoot = std::make_shared<shared::ItemShootDef>();
    shoot->Id = std::string("RIFLE");
    shoot->NumberOfRays = 1;
    rt::Dictionary<std::string, std::shared_ptr<ItemDefinitionData>> index;
    index.Add("RIFLE", std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{damage, shoot}));
    return std::make_shared<const shared::DefinitionsWrapper>(index);
}

// A character (id 0) and the rifle (id 1), 100 health.
std::shared_ptr<matchnet::match::UnitServerData> HostUnit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    table.Add(1, std::make_shared<MaxHealthData>(100.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    Inventory inventory;
    // The order matters: ids are handed out as items are added, so the character gets 0 and the
    // rifle 1, the value of kRifle.
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR"))});
    inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE")), std::make_shared<WrappedDefinitionsData>()});
    unit->WriteInventory(inventory);
    return unit;
}

// The host's side of the room, used from the battle's fixture.
struct RoomHost final : testing::MatchHostTestBase {
    // The empty body makes the class concrete, so it can be a plain member of another fixture.
    // GoogleTest does not run it, so its owner has to call StartHost() itself. The using lines
    // below open up the members that the owner needs.
    void TestBody() override {}
    using MatchHostTestBase::Join;
    using MatchHostTestBase::plugin_;
    using MatchHostTestBase::Send;
    using MatchHostTestBase::Settle;
    using MatchHostTestBase::SpawnRequest;
    using MatchHostTestBase::StartHost;
};

// Sends the battle's network signals to the host from the phone's room client, one event each.
class HostSender final : public rt::Object, public matchnet::IMessageSender {
    FOX_INLINE_CLASS(HostSender, "Tests.HostSender", rt::Object, matchnet::IMessageSender)
public:
    explicit HostSender(testing::HostClient& client) : client_(client) {}
    // Each network signal in the batch goes out as its own event; anything else in the batch is
    // skipped. The two flags and the type are ignored.
    void SendNetworkSignals(bool, bool, const std::vector<core::ObjectPtr>& data, const rt::Type&) override {
        for (const auto& signal : data)
            if (auto network = std::dynamic_pointer_cast<INetworkSignal>(signal)) {
                // Counts damage signals from both units, as the phone sends for the bot too.
                if (std::dynamic_pointer_cast<ApplyDamageSignal>(signal)) ++damageSent;
                RoomHost::Send(client_, network);
            }
    }

    int damageSent = 0;

private:
    // Not owned: the client must outlive this sender.
    testing::HostClient& client_;
};

class AutoShootRoomTest : public battle::aim::testing::AimServicesTest {
protected:
    AutoShootRoomTest() : AimServicesTest(2) {
        // The host is started first, then the phone joins and both units are spawned, so that the
        // battle services load into a room that is already running.
        host_.StartHost({}, [](MatchHostSettings& s) {
            s.Items = HostItems();
            s.ImmortalityTimeMs = 0;
        });
        // One user and one bot without a user id, each given its unit by HostUnit().
        auto properties = testing::HostProperties(
            {{testing::kUserA, 0, DriverType::User}, {"", 1, DriverType::Bot}}, HostUnit);
        phone_ = &host_.Join(testing::kUserA, &properties);
        // The phone is the master: it simulates the bot and sends for it.
        RoomHost::Send(*phone_, RoomHost::SpawnRequest(kUnitA, 101));
        RoomHost::Send(*phone_, RoomHost::SpawnRequest(kBot, 201, true));
        // Lets the host handle both spawn requests; the test begins by requiring two spawned
        // units.
        host_.Settle();

        container().RegisterInstance(std::make_shared<matchnet::ItemConfigsService>());
        sender_ = std::make_shared<HostSender>(*phone_);
        // Registered under the interface, so services that ask for a message sender get this one.
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        battle::weapons::RegisterShootDataGroups();
        Load<battle::weapons::WeaponGameContextService>();
        Load<battle::aim::AimContextService>();
        Load<battle::detection::UnitDetectionContextService>();
        Load<battle::weapons::AutoShootContextService>();
        Load<battle::weapons::ShootContextService>();
    }

    // The unit's health damage in the host's last snapshot.
    float HealthDamage(std::int32_t unit) const {
        // The cast gives null when there is no snapshot or it belongs to another mode. That case,
        // a missing unit and an unset amount all end in 0, so the caller can tell damage from none
        // but not why there is none.
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            host_.plugin_->Snapshot(host_.plugin_->LastSnapshotNumber()));
        if (s && s->DamageableSnapshots)
            for (const auto& d : *s->DamageableSnapshots)
                if (d->Id && d->Id->Id == unit && d->HealthDamageAmount) return *d->HealthDamageAmount;
        return 0;
    }

    RoomHost host_;
    testing::HostClient* phone_ = nullptr;
    std::shared_ptr<HostSender> sender_;
};

TEST_F(AutoShootRoomTest, TwoBotDrivenUnitsFacingEachOtherFireByThemselvesAndTheHostAppliesTheDamage) {
    ASSERT_EQ(host_.plugin_->SpawnedUnits(), 2u);
    using battle::aim::testing::ArmedBot;
    // The units stand 12 apart, turned 0 and 180 degrees, so each has the other straight ahead.
    // Both hold the rifle under the id the host knows.
    ArmedBot a(kUnitA, 0, {0, 0, 0}, 0, false, kRifle);
    ArmedBot bot(kBot, 1, {0, 0, 12}, 180, false, kRifle);
    a.AddBody(0);
    bot.AddBody(1);
    for (const ArmedBot* unit : {&a, &bot})
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<UnitData>>(unit->UnitData()));
    Start();
    // 150 frames of 0.02 s make 3 s of battle. The host gets a turn after every frame, so signals
    // and snapshots move along with the fight.
    for (int frame = 0; frame < 150; ++frame) {
        step().Step(0.02f);
        host_.Settle(1);
    }
    // Damage sent in the last frames may still be on its way, so the host settles before the
    // snapshots are read.
    host_.Settle();
    EXPECT_GE(sender_->damageSent, 2);
    EXPECT_GT(HealthDamage(kUnitA), 0.0f);
    EXPECT_GT(HealthDamage(kBot), 0.0f);
    // Damage alone could hide a few rejected messages; this requires that the host refused none.
    EXPECT_EQ(host_.plugin_->Refused(), 0);
}

}  // namespace auto_shoot_room_tests
}  // namespace fox::peers::matchhost
