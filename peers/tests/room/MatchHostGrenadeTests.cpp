/*
 * Plays two in-process clients against the match host to check which grenade messages it accepts,
 * relays or refuses. The fixture spawns one unit per client, then client A sends the steps of a
 * grenade in turn: use, throw, explosion, blast or area ticks. Results are read from the signals
 * client B received, the refusals sent back to A, and the plugin's own counters and health state.
 * Messages take effect as the stepped clock runs, so the tests settle between sending and
 * checking. The last test asks the grenade rules directly, without a room.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/GrenadePostActivationData.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "peers/room/match/GrenadeAuthority.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/VectorN.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace grenade_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

// Client 0 is user A (team 0), client 1 user B (team 1); each unit carries a frag grenade (id 1: 100
// damage) and a periodic one (id 2: 8 a tick, 2 ticks a second for 6 s), 3 of each per match.
constexpr std::int32_t kUnitA = 0;
// Client 1's unit is addressed as 10, not by its client index. Spawn requests, damage targets and
// health lookups must all use this id.
constexpr std::int32_t kUnitB = 10;
// This and the next id follow from the order in which Unit() fills the inventory: ids are
// allocated from 0, the character takes 0, the frag grenade 1 and the periodic one 2. Adding an
// item before them shifts both.
constexpr std::int32_t kFrag = 1;
constexpr std::int32_t kFire = 2;

// Builds one item definition from three records: the grenade's type, its damage and its count per
// match. A frag passes zeros for the tick values, since its damage comes as a single blast.
std::shared_ptr<ItemDefinitionData> GrenadeDefs(shared::GrenadeType type, float damage, float perTick,
                                                float ticks, float lifetime) {
    auto grenade = std::make_shared<shared::ItemGrenadeDef>();
    grenade->GrenadeType = type;
    auto d = std::make_shared<shared::ItemDamageDef>();
    d->Damage = std::make_shared<shared::ComplexValue>(damage, 1.0f, 0.0f);
    // Head and armour modifiers are 1, the same value Damage() sends, so the health lost equals
    // the amount sent and the tests can compare exact numbers.
    d->HeadDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    d->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    d->DamagePerTick = perTick;
    d->TickPerSeconds = ticks;
    d->Lifetime = lifetime;
    auto consume = std::make_shared<shared::ItemConsumeDef>();
    consume->InMatchCount = 3;
    return std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{grenade, d, consume});
}

// The definitions the host looks items up in. The keys must equal the ids Unit() puts in the
// inventory, because the items there carry empty definitions of their own.
std::shared_ptr<const shared::DefinitionsWrapper> Items() {
    rt::Dictionary<std::string, std::shared_ptr<ItemDefinitionData>> index;
    index.Add("FRAG_TEST", GrenadeDefs(shared::GrenadeType::Frag, 100, 0, 0, 0));
    index.Add("FIRE_TEST", GrenadeDefs(shared::GrenadeType::Periodic, 40, 8, 2, 6));
    return std::make_shared<const shared::DefinitionsWrapper>(index);
}

std::shared_ptr<matchnet::match::UnitServerData> Unit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    // 1000 health is far above the 50 or 32 damage a test deals in total, so unit B outlives each
    // test and its damage can be read to the end.
    table.Add(1, std::make_shared<MaxHealthData>(1000.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    Inventory inventory;
    // The character goes in first and takes id 0, which leaves 1 and 2 for the grenades.
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR_TEST"))});
    for (const char* id : {"FRAG_TEST", "FIRE_TEST"})
        inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string(id)),
                                       std::make_shared<WrappedDefinitionsData>(),
                                       std::make_shared<AmountData>(3)});
    unit->WriteInventory(inventory);
    return unit;
}

std::shared_ptr<VectorN> V(float x, float y, float z) {
    return std::make_shared<VectorN>(std::vector<float>{x, y, z});
}

class MatchHostGrenadeTest : public testing::MatchHostTestBase {
protected:
    void SetUp() override {
        // The lambda runs when the room is created and its plugin built, not here. It is applied
        // after the fixture's own settings, so what it sets wins.
        StartHost({}, [](MatchHostSettings& s) {
            s.Items = Items();
            // Without spawn immortality a unit can be hurt as soon as it has spawned, so no test
            // has to wait before dealing damage.
            s.ImmortalityTimeMs = 0;
        });
        const RoomProperties properties =
            testing::HostProperties({{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}}, Unit);
        // A must join first: it creates the room from the properties, which also sets plugin_. B
        // then joins the existing room and passes none.
        a_ = &Join(kUserA, &properties);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        b_ = &Join(kUserB, nullptr);
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
        ASSERT_EQ(plugin_->SpawnedUnits(), 2u);
    }
    std::shared_ptr<matchnet::match::UnitItemDescriptor> Of(std::int32_t unit, std::int32_t item) const {
        return std::make_shared<matchnet::match::UnitItemDescriptor>(std::make_shared<IdIntData>(unit),
                                                                     std::make_shared<IdIntData>(item));
    }
    // A's use of the item as grenade `view`.
    void Use(std::int32_t item, std::int32_t view, std::int32_t owner = -1) {
        const std::int32_t actor = owner >= 0 ? owner : a_->room->LocalActorNumber();
        Send(*a_, std::make_shared<ActivateConsumableNetworkSignal>(
                      Of(kUnitA, item),
                      std::make_shared<GrenadeActivationData>(static_cast<std::int32_t>(now_),
                                                              std::make_shared<NetworkData>(view, actor),
                                                              std::make_shared<EquipmentIdData>(item)),
                      3));
    }
    // Where A spawned: the first point of team 0's first group of the map.
    static matchnet::match::MapPoint SpawnOfA() {
        const auto map = matchnet::match::MapLayout::Read(
            std::string(FOX_SOURCE_DIR) + "/content/maps",
            matchnet::match::MapLayout::SceneForMode(matchnet::match::GameModeIds::TeamDeathmatch));
        // Must pick the same point as the host does, since throws are measured from it until A
        // streams a position.
        for (const auto& group : map.SpawnGroups)
            if (group.DefaultTeam == 0 && !group.Points.empty()) return group.Points[0];
        // ASSERT_ macros need a void function, so this records the failure and the caller goes on
        // with a default point.
        ADD_FAILURE() << "no spawn point of team 0";
        return {};
    }
    // A's throw, from `up` metres above where A stands (it streams no position).
    void Throw(std::int32_t item, std::shared_ptr<VectorN> velocity, float up = 1.0f) {
        const auto at = SpawnOfA();
        Send(*a_, std::make_shared<PostActivationConsumableNetworkSignal>(
                      Of(kUnitA, item),
                      std::make_shared<GrenadePostActivationData>(static_cast<std::int32_t>(now_),
                                                                  V(at.x, at.y + up, at.z),
                                                                  std::move(velocity), V(0, 0, 0)),
                      3));
    }
    // A's damage to unit B. For a frag `source` is the view id of the grenade that blasted; for
    // area ticks the tests pass the id of the unit being hurt.
    std::shared_ptr<ApplyDamageSignal> Damage(std::int32_t item, std::int32_t source, float amount) const {
        return std::make_shared<ApplyDamageSignal>(
            std::make_shared<IdIntData>(kUnitA), std::make_shared<IdIntData>(source),
            std::make_shared<EquipmentIdData>(item),
            std::vector{
                std::make_shared<DamageData>(std::make_shared<IdIntData>(kUnitB), amount, 0.0f, 1.0f, 1.0f)});
    }
    // The total since the spawn, not the last hit: 24 becomes 32 after one more tick of 8. Unit B
    // must have spawned.
    float Taken() const { return plugin_->Health(kUnitB)->HealthDamageAmount; }

    // Not owned: both point into clients_, which holds each client by unique_ptr, so they stay
    // valid when another client joins.
    HostClient* a_ = nullptr;
    HostClient* b_ = nullptr;
};

TEST_F(MatchHostGrenadeTest, OneExplosionAndOneBlastPerAcceptedGrenadeReachTheOthers) {
    Use(kFrag, 1501);
    Throw(kFrag, V(0, 2, 10));
    Settle();
    EXPECT_EQ(b_->Of<PostActivationConsumableNetworkSignal>().size(), 1u);
    // A blast before its explosion counts nothing.
    Send(*a_, Damage(kFrag, 1501, 50));
    Settle();
    EXPECT_EQ(Taken(), 0.0f);
    // Taken after the early blast, so that one stays out of the difference checked below.
    const std::int32_t refusedBefore = plugin_->Refused();
    Send(*a_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(1501)));
    Send(*b_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(1501)));  // not B's
    Send(*a_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(1501)));  // again
    Send(*a_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(7777)));  // unknown
    Settle();
    EXPECT_EQ(b_->Of<GrenadeExplodeNetworkSignal>().size(), 1u);
    EXPECT_TRUE(a_->Of<GrenadeExplodeNetworkSignal>().empty());
    // The three are B's explosion of A's grenade, A's repeat and the unknown id.
    EXPECT_EQ(plugin_->Refused(), refusedBefore + 3);
    Send(*a_, Damage(kFrag, 1501, 50));
    Send(*a_, std::make_shared<GrenadeHitNetworkSignal>(std::make_shared<IdIntData>(1501),
                                                        std::vector<std::shared_ptr<HitData>>{}));
    Settle();
    EXPECT_EQ(Taken(), 50.0f);
    EXPECT_EQ(b_->Of<GrenadeHitNetworkSignal>().size(), 1u);
    // The same grenade blasts once; a blast over the grenade's damage is refused.
    Send(*a_, Damage(kFrag, 1501, 50));
    Use(kFrag, 1502);
    Settle();
    Send(*a_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(1502)));
    Send(*a_, Damage(kFrag, 1502, 150));
    Settle();
    EXPECT_EQ(Taken(), 50.0f);
    // One refusal each for the blast before the explosion, the second blast of 1501 and the 150
    // against a limit of 100.
    EXPECT_EQ(a_->Of<RefuseDamageSignal>().size(), 3u);
}

TEST_F(MatchHostGrenadeTest, AThrowTooFastOrAGrenadeOfAnotherOwnerOrIdIsRefused) {
    Use(kFrag, 1501, a_->room->LocalActorNumber() + 1);  // owned by B's actor
    Settle();
    // A refused use costs nothing: the count stays at 3. The accepted one below brings it to 2,
    // and the repeated id leaves it there.
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kFrag), 3);
    Use(kFrag, 1501);
    Settle();
    Use(kFrag, 1501);  // an id in use
    Settle();
    EXPECT_EQ(plugin_->ConsumableCount(kUnitA, kFrag), 2);
    // The speed limit lies between the 41 refused here and the 39 accepted at the end.
    Throw(kFrag, V(0, 0, 41));
    Settle();
    EXPECT_TRUE(b_->Of<PostActivationConsumableNetworkSignal>().empty());
    // Before A streams a position, its throw is measured from its spawn point.
    Throw(kFrag, V(0, 0, 10), 50.0f);
    Settle();
    EXPECT_TRUE(b_->Of<PostActivationConsumableNetworkSignal>().empty());
    // The same grenade is still waiting to be thrown, as the two refused throws did not use it up.
    Throw(kFrag, V(0, 0, 39));
    Settle();
    EXPECT_EQ(b_->Of<PostActivationConsumableNetworkSignal>().size(), 1u);
}

TEST_F(MatchHostGrenadeTest, AreaTicksComeAtTheirRateWhileTheAreaRuns) {
    Send(*a_, Damage(kFire, kUnitB, 8));  // no area yet
    Use(kFire, 1601);
    Settle();
    Send(*a_, std::make_shared<GrenadeExplodeNetworkSignal>(std::make_shared<IdIntData>(1601)));
    Settle();
    // Covers both the tick sent before the area existed and the explosion itself, which does no
    // damage on its own.
    EXPECT_EQ(Taken(), 0.0f);
    // Within one second: the entry's tick and two more pass, a fourth does not; one over 8 never does.
    for (int i = 0; i < 4; ++i) Send(*a_, Damage(kFire, kUnitB, 8));
    Send(*a_, Damage(kFire, kUnitB, 9));
    Settle();
    // One entry tick plus two for the second, at 8 each: 3 * 8 = 24. The loop sends without moving
    // the clock, so all four ticks fall in the same second.
    EXPECT_EQ(Taken(), 24.0f);
    // Jumps past the one-second window, so a tick is allowed again while the 6 s area still runs:
    // 24 + 8 = 32.
    now_ += 1000;
    Send(*a_, Damage(kFire, kUnitB, 8));
    Settle();
    EXPECT_EQ(Taken(), 32.0f);
    // Past its lifetime the area gives nothing.
    now_ += 6000;
    Send(*a_, Damage(kFire, kUnitB, 8));
    Settle();
    EXPECT_EQ(Taken(), 32.0f);
}

TEST(GrenadeAuthorityTest, AThrowStartsNearItsThrower) {
    GrenadeLimits limits;
    GrenadeAuthority authority(limits);
    Inventory inventory;
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("FRAG_TEST")),
                                   std::make_shared<WrappedDefinitionsData>(Items()->Find("FRAG_TEST"))});
    authority.AddUnit(0, std::make_shared<Inventory>(inventory));
    // The grenade is the only item in this inventory, so its id is 0, not kFrag.
    ASSERT_TRUE(authority.IsGrenade(0, 0));
    const GrenadePostActivationData post(0, V(3, 1, 4), V(0, 0, 10), V(0, 0, 0));
    // The throw starts at (3, 1, 4), which is 5 m from this thrower. Moving the thrower back to z
    // = -1 makes it sqrt(9 + 25), about 5.8 m, which is too far.
    EXPECT_EQ(authority.CheckThrow(0, 0, &post, matchnet::match::MapPoint{0, 1, 0}), "");
    EXPECT_NE(authority.CheckThrow(0, 0, &post, matchnet::match::MapPoint{0, 1, -1}), "");
    // Before the thrower's first stream there is nothing to measure against.
    EXPECT_EQ(authority.CheckThrow(0, 0, &post, std::nullopt), "");
    // A start that is not a number is refused even with no thrower position to compare it with.
    const GrenadePostActivationData broken(0, V(std::nanf(""), 0, 0), V(0, 0, 1), nullptr);
    EXPECT_NE(authority.CheckThrow(0, 0, &broken, std::nullopt), "");
}

}  // namespace grenade_tests
}  // namespace fox::peers::matchhost
