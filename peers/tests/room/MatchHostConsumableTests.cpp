/*
 * Plays kit uses through a running match host and checks what it accepts, refuses, broadcasts and
 * reports. Items() gives the host its definitions and Unit() gives both players the same
 * inventory; Start() joins two clients and spawns a unit for each. Tests then send signals and let
 * frames pass with Settle before looking at three places: the signals each client received, the
 * newest snapshot, and the plugin's own counters. Time comes from the fixture's now_, so a
 * cooldown passes by moving that clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace consumable_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

// Client 0 is user A (team 0), client 1 user B (team 1); each unit carries a rifle (id 1, 25 damage),
// two first-aid kits (id 2: 25 at once and 2 ticks of 10, a 2 s cooldown, 3 per match) and an empty
// kit (id 3: none owned).
constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kUnitB = 10;
// These ids follow the order in which Unit() adds its items: the character first, then the rifle,
// the kit and the empty kit. An item added before them would shift all three constants.
constexpr std::int32_t kRifle = 1;
constexpr std::int32_t kKit = 2;
constexpr std::int32_t kEmptyKit = 3;

// The keys of the index are the names that the DefIdData entries in Unit() refer to, so the two
// must change together.
std::shared_ptr<const shared::DefinitionsWrapper> Items() {
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Id = std::string("RIFLE_TEST");
    damage->Damage = std::make_shared<shared::ComplexValue>(25.0f, 1.0f, 0.0f);
    damage->HeadDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    damage->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    auto shoot = std::make_shared<shared::ItemShootDef>();
    shoot->NumberOfRays = 1;
    auto consume = std::make_shared<shared::ItemConsumeDef>();
    // One more than the 2 kits a unit owns, so in these tests the owned amount runs out before the
    // limit per match does.
    consume->InMatchCount = 3;
    auto heal = std::make_shared<ItemHealDef>();
    // One kit can give 25 + 2 * 10 = 45, which is more than one rifle hit of 25 takes away. The
    // heal therefore has to stop at what is missing.
    heal->InstaHeal = 25;
    heal->TickHeal = 10;
    heal->TickNumber = 2;
    heal->HealingType = static_cast<float>(HealType::Hp);
    auto cooldown = std::make_shared<shared::ItemCooldownDef>();
    // In seconds, while now_ counts milliseconds: the cooldown test moves the clock by 2000.
    cooldown->Cooldown = 2.0f;
    rt::Dictionary<std::string, std::shared_ptr<ItemDefinitionData>> index;
    index.Add("RIFLE_TEST", std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{damage, shoot}));
    index.Add("KIT_TEST",
              std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{consume, heal, cooldown}));
    return std::make_shared<const shared::DefinitionsWrapper>(index);
}

// Builds a new unit on each call, so the two players share no inventory or health data.
std::shared_ptr<matchnet::match::UnitServerData> Unit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    // Full health is 100 with no armor, which is why the match report must show no healed armor.
    table.Add(1, std::make_shared<MaxHealthData>(100.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    Inventory inventory;
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR_TEST"))});
    inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE_TEST")), std::make_shared<WrappedDefinitionsData>()});
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("KIT_TEST")),
                                   std::make_shared<WrappedDefinitionsData>(),
                                   std::make_shared<AmountData>(2)});
    // The same definition as the full kit but with an amount of 0, so a refusal of this item comes
    // from the count and not from its definition.
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("KIT_TEST")),
                                   std::make_shared<WrappedDefinitionsData>(),
                                   std::make_shared<AmountData>(0)});
    // Comes last: the inventory is a local, and the unit has only what is written into it here.
    unit->WriteInventory(inventory);
    return unit;
}

RoomProperties Properties() {
    return testing::HostProperties({{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}}, Unit);
}

// The unit's entries of the last snapshot this client got.
std::shared_ptr<TeamDeathMatchModeSnapshot> LastSnapshot(const HostClient& c) {
    // Signals are kept in order of arrival, so the search runs from the back and stops at the
    // newest snapshot.
    for (auto it = c.received.rbegin(); it != c.received.rend(); ++it)
        if (auto u = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshotUpdateSignal>(*it))
            return u->TeamDeathMatchModeSnapshot;
    // Null when the client has received no snapshot yet; Entry and Heal test for it.
    return nullptr;
}

class MatchHostConsumableTest : public testing::MatchHostTestBase {
protected:
    // `backend`: where the host reports the match.
    void Start(bool developer = false, std::shared_ptr<link::PeerLinkClient> backend = nullptr) {
        // Spawns a unit for each client and must run before any use is sent. A fatal assertion in
        // here ends only this helper and not the calling test, which would go on with what is set
        // up so far.
        room::RoomServerSettings settings;
        settings.Developer = developer;
        StartHost(settings, [backend](MatchHostSettings& s) {
            s.Items = Items();
            // Without this a freshly spawned unit could still be protected when the first rifle
            // hit arrives, and the kit would have nothing to heal.
            s.ImmortalityTimeMs = 0;
            s.Backend = backend;
            // Whole snapshots only, so that each one names every unit.
            s.WholeAfterUnacknowledged = 0;
        });
        const RoomProperties properties = Properties();
        a_ = &Join(kUserA, &properties);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        b_ = &Join(kUserB, nullptr);
        // Each client asks for its own unit, A for 0 and B for 10. The later check that B cannot
        // use A's kit rests on this ownership.
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
        ASSERT_EQ(plugin_->SpawnedUnits(), 2u);
    }

    template <class T = ActivateConsumableNetworkSignal>
    std::shared_ptr<T> Use(std::int32_t unit, std::int32_t item, std::int32_t count = 2) const {
        // The stamp is the current now_, so a use sent after the clock moves carries the later
        // time. The default count of 2 is also sent when the host holds only 1, as in the use
        // after the cooldown, which is accepted all the same: the tests measure the host's own
        // count, not the sent one.
        return std::make_shared<T>(std::make_shared<matchnet::match::UnitItemDescriptor>(
                                       std::make_shared<IdIntData>(unit), std::make_shared<IdIntData>(item)),
                                   std::make_shared<HealActivationData>(static_cast<std::int32_t>(now_)),
                                   count);
    }
    // Matches on both unit and item, as a unit has several. Null stands alike for no snapshot, no
    // consumable list and no such entry, so a test that reads fields without checking relies on
    // the entry being there.
    std::shared_ptr<ConsumableSnapshotData> Entry(const HostClient& c, std::int32_t unit,
                                                  std::int32_t item) const {
        auto s = LastSnapshot(c);
        if (!s || !s->ConsumableSnapshot) return nullptr;
        for (const auto& e : *s->ConsumableSnapshot)
            if (e->Id && e->Id->Id == unit && e->ItemIntId && e->ItemIntId->Id == item) return e;
        return nullptr;
    }
    // No value differs from a heal of 0: compared with 25.0f, an empty optional is unequal, so a
    // missing unit fails the check instead of looking like a small heal.
    std::optional<float> Heal(const HostClient& c, std::int32_t unit) const {
        auto s = LastSnapshot(c);
        if (!s || !s->DamageableSnapshots) return std::nullopt;
        for (const auto& d : *s->DamageableSnapshots)
            if (d->Id && d->Id->Id == unit) return d->HealAmount;
        return std::nullopt;
    }
};

TEST_F(MatchHostConsumableTest, AnAcceptedKitIsBroadcastConfirmedOnceAndHealsOnBothClients) {
    Start();
    // B hurts A first, so that the kit has something to heal.
    Send(*b_, std::make_shared<ApplyDamageSignal>(
                  std::make_shared<IdIntData>(kUnitB), std::make_shared<IdIntData>(kUnitB),
                  std::make_shared<EquipmentIdData>(kRifle),
                  std::vector{std::make_shared<DamageData>(std::make_shared<IdIntData>(kUnitA), 25.0f, 10.0f,
                                                           1.0f, 1.0f)}));
    Settle();
    // The state before the use: 2 kits and no activation stamp. Without it the stamp checked later
    // could have been there all along.
    auto before = Entry(*b_, kUnitA, kKit);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Count, 2);
    EXPECT_EQ(before->LastActivationData, std::nullopt);

    Send(*a_, Use(kUnitA, kKit));
    Settle();
    for (HostClient* c : {a_, b_}) {
        SCOPED_TRACE(c == a_ ? "A" : "B");
        // The sender gets the broadcast too, and exactly once, so both clients see the same single
        // use.
        ASSERT_EQ(c->Of<ActivateConsumableNetworkSignal>().size(), 1u);
        auto e = Entry(*c, kUnitA, kKit);
        ASSERT_TRUE(e);
        // One of the 2 kits is spent, and the snapshot's two counts agree on the 1 that is left.
        EXPECT_EQ(e->Count, 1);
        EXPECT_EQ(e->NetworkInventoryCount, 1);
        EXPECT_TRUE(e->LastActivationData.has_value());
        // The kit's 45 against 25 missing.
        EXPECT_EQ(Heal(*c, kUnitA), 25.0f);
    }
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kKit), 1);
    EXPECT_EQ(plugin_->Refused(), 0);
    // Later snapshots repeat the same stamp: one use, one confirmation.
    const auto stamp = Entry(*a_, kUnitA, kKit)->LastActivationData;
    // Lets more snapshots arrive. A stamp that changed without a new use would look like a second
    // confirmation.
    Settle();
    EXPECT_EQ(Entry(*a_, kUnitA, kKit)->LastActivationData, stamp);
}

// What the kits really healed goes into the match report: a kit on a full unit heals nothing.
TEST_F(MatchHostConsumableTest, TheMatchReportCarriesWhatTheKitsHealed) {
    testing::ReportBackend backend;
    // Runs as a developer server with a back-end link, as the match is ended by a signal and its
    // report has to reach the back-end.
    Start(true, backend.link);
    Send(*b_, std::make_shared<ApplyDamageSignal>(
                  std::make_shared<IdIntData>(kUnitB), std::make_shared<IdIntData>(kUnitB),
                  std::make_shared<EquipmentIdData>(kRifle),
                  std::vector{std::make_shared<DamageData>(std::make_shared<IdIntData>(kUnitA), 25.0f, 10.0f,
                                                           1.0f, 1.0f)}));
    // The hit on A is sent before this kit and has to be handled first, or A would be at full
    // health and the reported heal would be 0 instead of 25.
    Send(*a_, Use(kUnitA, kKit));
    Send(*b_, Use(kUnitB, kKit));
    Settle();
    // B's kit is spent although B was unhurt, so the 0 in the report comes from an accepted use
    // that healed nothing, not from a refused one.
    ASSERT_EQ(plugin_->ConsumableCount(kUnitB, kKit), 1);
    Send(*a_, std::make_shared<ForceEndGameSignal>());
    Settle();
    // The first Settle lets the host end the match and send its report, Answer lets the back-end
    // reply, and the next Settle brings that reply to the host before Announced is read.
    backend.Answer();
    Settle();
    ASSERT_TRUE(plugin_->Announced());
    const auto kept = backend.Kept(kUserA);
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].Report.Participants.size(), 2u);
    for (const auto& p : kept[0].Report.Participants) {
        // 25 for user A, the damage taken and not the kit's full 45, and 0 for user B.
        EXPECT_EQ(p.HealedHealth, p.PlayerId == rt::Guid::Parse(kUserA) ? 25.0f : 0.0f);
        EXPECT_EQ(p.HealedArmor, 0.0f);
    }
}

TEST_F(MatchHostConsumableTest, UsesThatBreakTheRulesAreRefusedAndShowNowhere) {
    Start();
    Send(*a_, Use(kUnitA, kEmptyKit, 0));                                 // none left
    Send(*b_, Use(kUnitA, kKit));                                         // another client's unit
    Send(*a_, Use(kUnitA, 9));                                            // no such item
    Send(*a_, Use<PostActivationConsumableNetworkSignal>(kUnitA, kKit));  // no use to follow
    Settle();
    // One refusal for each of the four signals above. None reaches a client, not even its sender,
    // and no kit is spent.
    EXPECT_EQ(plugin_->Refused(), 4);
    for (HostClient* c : {a_, b_}) {
        EXPECT_TRUE(c->Of<ActivateConsumableNetworkSignal>().empty());
        EXPECT_TRUE(c->Of<PostActivationConsumableNetworkSignal>().empty());
    }
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kKit), 2);
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kEmptyKit), 0);
    EXPECT_EQ(Entry(*a_, kUnitA, kEmptyKit)->LastActivationData, std::nullopt);

    // Within the kit's 2 s cooldown a second use is refused; after it, it counts.
    Send(*a_, Use(kUnitA, kKit));
    Settle();
    Send(*a_, Use(kUnitA, kKit));
    Settle();
    // The first use takes the count from 2 to 1 and the second is refused inside the cooldown, so
    // the refusals go from 4 to 5.
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kKit), 1);
    EXPECT_EQ(plugin_->Refused(), 5);
    // Exactly the kit's 2.0 s. The next use then takes the last kit, from 1 to 0.
    now_ += 2000;
    Send(*a_, Use(kUnitA, kKit));
    Settle();
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kKit), 0);
    // A follow-up of an accepted use is relayed once.
    Send(*a_, Use<PostActivationConsumableNetworkSignal>(kUnitA, kKit));
    // Two uses have been accepted by now, yet only one of these two follow-ups passes, so earlier
    // uses do not add up to spare follow-ups. The other is the sixth refusal.
    Send(*a_, Use<PostActivationConsumableNetworkSignal>(kUnitA, kKit));
    Settle();
    EXPECT_EQ(b_->Of<PostActivationConsumableNetworkSignal>().size(), 1u);
    EXPECT_EQ(plugin_->Refused(), 6);
}

TEST_F(MatchHostConsumableTest, UnlimitedUsesNeedADeveloperServer) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        // Drops the clients of the previous round. a_ and b_ point to nothing valid until Start
        // sets them again.
        clients_.clear();
        Start(developer);
        // Sent in both rounds; only the developer setting decides whether the use of the empty kit
        // that follows is let through.
        Send(*a_, std::make_shared<InfiniteConsSignal>());
        Send(*a_, Use(kUnitA, kEmptyKit, 0));
        Settle();
        EXPECT_EQ(a_->Of<ActivateConsumableNetworkSignal>().size(), developer ? 1u : 0u);
        // An unlimited use takes nothing from the count, so it stays at 0 and never goes below,
        // whichever way the round ends.
        EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kEmptyKit), 0);
    }
}

}  // namespace consumable_tests
}  // namespace fox::peers::matchhost
