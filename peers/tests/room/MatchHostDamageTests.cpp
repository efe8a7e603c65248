/*
 * Drives a match host through simulated phones and checks how it judges hits, shots, melee blows
 * and immortality switches, and what it then reports. A test sets the fixture's fields, calls
 * Start to open the room and spawn one unit per client, sends signals, and calls Settle before it
 * looks at the results. Those results come from three places: the signals each phone received, the
 * host's last snapshot, and the plugin's own counters such as Refused. Health is read as damage
 * taken, so 0 is unhurt and 100 is dead. The last tests cover the relaying of attacks, part of
 * them over both transports.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/signals/ImmortalityTimerStartSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/snapshots/EventSnapshotData.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/SnapshotDiff.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace damage_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

// Client 0 is user A (team 0), client 1 user B (team 1), client 2 a bot of team 0, which A controls as
// the master; one unit each, all carrying the rifle (inventory id 1, 25 damage, one ray) and a hat
// (id 2, no damage).
constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kUnitB = 10;
constexpr std::int32_t kBot = 20;
constexpr std::int32_t kRifle = 1;

// Both definitions share the key RIFLE_TEST, which must match the string in the units'
// inventories, since that is the link from an inventory item to its damage and rays. CHAR_TEST and
// HAT_TEST are left out of the index on purpose: the refusal of an item without damage depends on
// it.
std::shared_ptr<const shared::DefinitionsWrapper> Items() {
    auto damage = std::make_shared<shared::ItemDamageDef>();
    damage->Id = std::string("RIFLE_TEST");
    // The limits the refusal cases probe: an amount of 25 passes and 26 does not, a critical
    // factor of 2 passes and 3 does not, an armour factor of 1 passes and 1.5 does not. Changing
    // one of these values moves the cases with it.
    damage->Damage = std::make_shared<shared::ComplexValue>(25.0f, 1.0f, 0.0f);
    damage->HeadDamageMod = std::make_shared<shared::ComplexValue>(2.0f, 1.0f, 0.0f);
    damage->ArmorDamageMod = std::make_shared<shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    auto shoot = std::make_shared<shared::ItemShootDef>();
    shoot->Id = std::string("RIFLE_TEST");
    // One ray means one damage record per rifle signal and one hit per shot. A signal with two
    // records is refused even when each amount is small.
    shoot->NumberOfRays = 1;
    rt::Dictionary<std::string, std::shared_ptr<ItemDefinitionData>> index;
    index.Add("RIFLE_TEST", std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{damage, shoot}));
    return std::make_shared<const shared::DefinitionsWrapper>(index);
}

// Builds a new object on each call, so that units do not share health or inventory. Max health is
// 100, which the tests count on: four rifle hits of 25 kill exactly.
std::shared_ptr<matchnet::match::UnitServerData> Unit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    // The key 1 has to agree with the second argument of the map's constructor below, or the 100
    // health would not be the entry picked.
    table.Add(1, std::make_shared<MaxHealthData>(100.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    Inventory inventory;
    // Ids are handed out in the order of adding: the character gets 0, the rifle 1, the hat 2.
    // Reordering these calls breaks kRifle and the case that fires item 2.
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR_TEST"))});
    inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE_TEST")), std::make_shared<WrappedDefinitionsData>()});
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("HAT_TEST"))});
    unit->WriteInventory(inventory);
    return unit;
}

// As Unit, with the rifle first: inventory id 0, as the bots' inventories number their items.
std::shared_ptr<matchnet::match::UnitServerData> RifleFirstUnit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    table.Add(1, std::make_shared<MaxHealthData>(100.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    // The rifle is added first here and so takes id 0, the same number that developer damage uses.
    // There is no hat, and the character becomes id 1.
    Inventory inventory;
    inventory.AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("RIFLE_TEST")), std::make_shared<WrappedDefinitionsData>()});
    inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR_TEST"))});
    unit->WriteInventory(inventory);
    return unit;
}

// A third user's phone, client 3 (team 1), for the tests that need an onlooker.
constexpr const char* kUserC = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
// Unit ids run in tens by client index, so the onlooker, client 3, has 30. The numbers between
// them belong to no unit, which is why 11 can serve as an unspawned one.
constexpr std::int32_t kUnitC = 30;

// A client's index is its place in this list, and the unit constants depend on it. The onlooker is
// therefore appended after the bot, which leaves clients 0 to 2 as they are in the smaller room.
// The bot has no user id.
RoomProperties Properties(const std::function<std::shared_ptr<matchnet::match::UnitServerData>()>& unit,
                          bool onlooker) {
    if (onlooker)
        return testing::HostProperties({{kUserA, 0, DriverType::User},
                                        {kUserB, 1, DriverType::User},
                                        {"", 0, DriverType::Bot},
                                        {kUserC, 1, DriverType::User}},
                                       unit);
    return testing::HostProperties(
        {{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}, {"", 0, DriverType::Bot}}, unit);
}

// Fixture for a room of two users and a bot, with an optional third user. The fields are settings
// that Start reads once, so a test must assign them before it calls Start; a later change has no
// effect on the running room.
class MatchHostDamageTest : public testing::MatchHostTestBase {
protected:
    // `enet`: the room server on its ENet host on loopback rather than in-process.
    void Start(bool developer, bool enet = false) {
        room::RoomServerSettings settings;
        settings.Developer = developer;
        // The callback adjusts the host's settings before the room runs: the item definitions
        // above, and the spawn protection as the test left it in protection_ms_.
        StartHost(
            settings,
            [this](MatchHostSettings& s) {
                s.Items = Items();
                s.ImmortalityTimeMs = protection_ms_;
            },
            enet);
        // The points configs are added only when a test supplies them. Otherwise their keys are
        // absent and the host runs on what it does without them, which for achievements means
        // grants worth 0 points.
        RoomProperties properties = Properties(unit_, onlooker_);
        if (points_)
            properties[matchnet::match::PointsConfigAllMods::ConfigKey] =
                platform::LZ4MessagePackSerializer::Serialize(*points_);
        if (values_)
            properties[matchnet::match::PointsValuesConfig::ConfigKey] =
                platform::LZ4MessagePackSerializer::Serialize(*values_);
        // The first to join brings the room's properties, the others pass null. The host's state
        // is checked right after it, so that a property it cannot take shows here with its reason
        // and not as a puzzling failure in a later test.
        a_ = &Join(kUserA, &properties);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        b_ = &Join(kUserB, nullptr);
        // A asks for the bot's spawn as well as its own, because A is the master. The bot's
        // request is the one that passes true.
        Send(*a_, SpawnRequest(kUnitA, 101, false));
        Send(*a_, SpawnRequest(kBot, 301, true));
        Send(*b_, SpawnRequest(kUnitB, 201, false));
        if (onlooker_) {
            c_ = &Join(kUserC, nullptr);
            Send(*c_, SpawnRequest(kUnitC, 401, false));
        }
        // Requests are answered only as the room runs, so the count is taken after settling: three
        // units, or four with the onlooker.
        Settle();
        ASSERT_EQ(plugin_->SpawnedUnits(), onlooker_ ? 4u : 3u);
    }

    // The default factors are exactly the rifle's limits, 1 for armour and 2 for critical, so a
    // test that varies the amount alone is not refused for a factor. The amount is what the host
    // subtracts: the factors are checked but do not multiply it again.
    static std::shared_ptr<DamageData> Hit(std::int32_t receiver, float amount, float armorMod = 1.0f,
                                           float criticalMod = 2.0f) {
        return std::make_shared<DamageData>(std::make_shared<IdIntData>(receiver), amount, 10.0f, armorMod,
                                            criticalMod);
    }
    // Author and source are the same unit here. The one test that needs them to differ builds its
    // signal by hand.
    static std::shared_ptr<ApplyDamageSignal> Damage(std::int32_t author, std::int32_t equipment,
                                                     std::vector<std::shared_ptr<DamageData>> records) {
        return std::make_shared<ApplyDamageSignal>(
            std::make_shared<IdIntData>(author), std::make_shared<IdIntData>(author),
            std::make_shared<EquipmentIdData>(equipment), std::move(records));
    }
    // The unit's entry of the last snapshot.
    std::shared_ptr<DamageableDataSnapshot> Snapshot(std::int32_t unit) const {
        // Looks the unit up in the newest snapshot, so call Settle after sending or the entry
        // predates the signal. The result is null without a snapshot, without a list of
        // damageables, or without an entry for the unit. A pointer kept from an earlier call still
        // shows the earlier snapshot.
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            plugin_->Snapshot(plugin_->LastSnapshotNumber()));
        if (!s || !s->DamageableSnapshots) return nullptr;
        for (const auto& d : *s->DamageableSnapshots)
            if (d->Id && d->Id->Id == unit) return d;
        return nullptr;
    }

    // The unit's immortality in the last snapshot (none without an entry).
    std::optional<bool> ImmortalOf(std::int32_t unit) const {
        // A missing entry gives an empty optional, which equals neither true nor false, so a
        // comparison with false fails for an absent unit and does not pass by accident.
        auto entry = Snapshot(unit);
        return entry ? entry->Immortal : std::nullopt;
    }

    // A's four hits kill B.
    void KillB() {
        // Four times 25 is the full 100. B must be alive and out of spawn protection. If B is hurt
        // already, an earlier hit kills and the rest strike a dead unit, which changes nothing.
        for (int i = 0; i < 4; ++i) Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
        Settle();
    }
    // The team's entry of the last snapshot.
    std::shared_ptr<TeamPointsSnapshot> TeamEntry(std::int32_t team) const {
        // Same lookup as for units, by team index, and null under the same conditions.
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            plugin_->Snapshot(plugin_->LastSnapshotNumber()));
        if (!s || !s->TeamPointsSnapshots) return nullptr;
        for (const auto& t : *s->TeamPointsSnapshots)
            if (t->Id == team) return t;
        return nullptr;
    }

    // Adds the third user to the room. Without it c_ stays null, so a test that uses c_ must set
    // this first.
    bool onlooker_ = false;
    HostClient* c_ = nullptr;
    // The room's points config, when the test gives one.
    std::shared_ptr<matchnet::match::PointsConfigAllMods> points_;
    // What each achievement is worth, when the test gives it.
    std::shared_ptr<matchnet::match::PointsValuesConfig> values_;
    // Every grant the phone heard, as (unit, kind, points), signal by signal.
    using GrantList = std::vector<std::tuple<std::int32_t, PointType, std::int32_t>>;
    // Keeps one inner list per signal, so comparing with an expected value also checks which
    // grants came together and in what order. A grant without an author is shown as unit -1, and a
    // signal without data as an empty list.
    static std::vector<GrantList> Grants(const HostClient& c) {
        std::vector<GrantList> out;
        for (const auto& s : c.Of<AchievementNetworkSignal>()) {
            GrantList grants;
            if (s->AchievementDatas)
                for (const auto& d : *s->AchievementDatas)
                    grants.emplace_back(d->Author ? d->Author->Id : -1,
                                        static_cast<PointType>(d->AchievementType), d->Points);
            out.push_back(std::move(grants));
        }
        return out;
    }
    // Spawn protection: off here, since most tests hit units right after their spawn.
    std::int32_t protection_ms_ = 0;
    // Called by the host fixture's properties to make the units' data; a test replaces it to hand
    // out a different inventory.
    std::function<std::shared_ptr<matchnet::match::UnitServerData>()> unit_ = Unit;
};

TEST_F(MatchHostDamageTest, AValidHitLowersHealthInTheNextSnapshot) {
    Start(false);
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 20.0f)}));
    // The master's bot hits back with a head shot at the full critical factor.
    Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 25.0f, 1.0f, 2.0f)}));
    Settle();
    auto b = Snapshot(kUnitB);
    ASSERT_TRUE(b && b->HealthDamageAmount && b->MaxHealth);
    // 20 from A and 25 from the bot. The bot's critical factor of 2 is not applied on top, or the
    // sum would be 70.
    EXPECT_FLOAT_EQ(*b->HealthDamageAmount, 45.0f);
    EXPECT_FLOAT_EQ(*b->MaxHealth, 100.0f);
    EXPECT_EQ(b->Dead, false);
    ASSERT_TRUE(b->LastDamageEquipmentIdData);
    EXPECT_EQ(b->LastDamageEquipmentIdData->Id, kRifle);
    EXPECT_TRUE(a_->Of<RefuseDamageSignal>().empty());
    EXPECT_EQ(plugin_->Refused(), 0);
}

// Each case breaks one rule and leaves the rest in order, so the refusal can be put down to that
// rule. All run in one room, one after another, which works because a refused signal leaves no
// trace but the counter.
TEST_F(MatchHostDamageTest, BadRecordsComeBackRefusedAndChangeNothing) {
    Start(false);
    struct Case {
        const char* name;
        // Whether B sends the signal rather than A. The first two cases would be fair hits from A;
        // the sender is what is wrong with them.
        bool fromB;
        std::shared_ptr<ApplyDamageSignal> signal;
    } cases[] = {
        {"a foreign author", true, Damage(kUnitA, kRifle, {Hit(kUnitB, 10.0f)})},
        {"the master's bot is not B's", true, Damage(kBot, kRifle, {Hit(kUnitB, 10.0f)})},
        {"a team-mate", false, Damage(kUnitA, kRifle, {Hit(kBot, 10.0f)})},
        {"over the rifle's damage", false, Damage(kUnitA, kRifle, {Hit(kUnitB, 26.0f)})},
        {"a negative amount", false, Damage(kUnitA, kRifle, {Hit(kUnitB, -5.0f)})},
        {"an armour factor over the rifle's", false, Damage(kUnitA, kRifle, {Hit(kUnitB, 10.0f, 1.5f)})},
        {"a critical factor over the rifle's", false,
         Damage(kUnitA, kRifle, {Hit(kUnitB, 10.0f, 1.0f, 3.0f)})},
        {"more records than rays", false, Damage(kUnitA, kRifle, {Hit(kUnitB, 5.0f), Hit(kUnitB, 5.0f)})},
        {"an item not in the inventory", false, Damage(kUnitA, 7, {Hit(kUnitB, 5.0f)})},
        {"an item without damage", false, Damage(kUnitA, 2, {Hit(kUnitB, 5.0f)})},
        {"developer damage on a normal server", false, Damage(kUnitA, 0, {Hit(kUnitB, 10000.0f)})},
        {"a unit that is not spawned", false, Damage(kUnitA, kRifle, {Hit(11, 5.0f)})},
    };
    std::int32_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostClient& from = c.fromB ? *b_ : *a_;
        // Refusals pile up on the phone from case to case, so the check is for one more than
        // before.
        const size_t before = from.Of<RefuseDamageSignal>().size();
        Send(from, c.signal);
        Settle();
        // The counter rises by one per signal and not per record: the case with two records comes
        // back with both of them but still adds 1.
        ++expected;
        ASSERT_EQ(from.Of<RefuseDamageSignal>().size(), before + 1);
        const auto& refused = *from.Of<RefuseDamageSignal>().back();
        ASSERT_TRUE(refused.DamageDatas);
        EXPECT_EQ(refused.DamageDatas->size(), c.signal->DamageDatas->size());
        EXPECT_EQ(refused.DamageAuthor->Id, c.signal->DamageAuthor->Id);
        EXPECT_EQ(plugin_->Refused(), expected);
        // Looks at all three units, so damage that landed on the wrong one would show too.
        for (std::int32_t unit : {kUnitA, kUnitB, kBot})
            EXPECT_FLOAT_EQ(*Snapshot(unit)->HealthDamageAmount, 0.0f);
    }
}

// Developer damage names equipment 0; so does the first item of an inventory, and a gun there is
// judged as any gun: its hit lands, and what exceeds it is refused.
TEST_F(MatchHostDamageTest, AGunWithTheFirstInventoryIdIsAGunNotDeveloperDamage) {
    // Must come before Start, which builds the units.
    unit_ = RifleFirstUnit;
    Start(false);
    Send(*a_, Damage(kUnitA, 0, {Hit(kUnitB, 10.0f)}));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 0);
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 10.0f);
    // On this normal server 10000 is measured against the rifle's 25 and refused, so the damage
    // stays at the 10 of the first hit.
    Send(*a_, Damage(kUnitA, 0, {Hit(kUnitB, 10000.0f)}));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 1);
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 10.0f);
}

TEST_F(MatchHostDamageTest, OnlyTheFailingRecordsOfASignalAreRefused) {
    // On a developer server equipment 0, here the character, deals damage outside the rifle's
    // limits: the signal below carries three records, and its 30 is above the rifle's 25.
    Start(true);
    // Developer damage on a developer server may hit anyone, once per record.
    Send(*a_, Damage(kUnitA, 0, {Hit(kUnitB, 30.0f), Hit(kBot, 10.0f), Hit(kUnitB, -1.0f)}));
    Settle();
    ASSERT_EQ(a_->Of<RefuseDamageSignal>().size(), 1u);
    const auto& refused = *a_->Of<RefuseDamageSignal>()[0]->DamageDatas;
    // The two failing records come back in the order they were sent, in a single signal, while the
    // fair record between them and the start is applied.
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0]->Receiver->Id, kBot);  // a team-mate
    EXPECT_FLOAT_EQ(refused[1]->Amount, -1.0f);
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 30.0f);
}

TEST_F(MatchHostDamageTest, TheAppliedRecordsGoToEveryOtherPhoneAsTheHostTookThem) {
    // The third phone shows that a hit is passed to bystanders and not just to the one who was
    // hit.
    onlooker_ = true;
    Start(true);
    // Of a team-mate's, a negative and a fair record, the fair one goes on; the sender hears nothing.
    Send(*a_, Damage(kUnitA, 0, {Hit(kBot, 10.0f), Hit(kUnitB, -1.0f), Hit(kUnitB, 30.0f)}));
    // The master's bot.
    Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 20.0f)}));
    // A gun's source that is another unit is the sender's word: the author stands for it.
    Send(*a_, std::make_shared<ApplyDamageSignal>(
                  std::make_shared<IdIntData>(kUnitA), std::make_shared<IdIntData>(kUnitC),
                  std::make_shared<EquipmentIdData>(kRifle),
                  std::vector<std::shared_ptr<DamageData>>{Hit(kUnitB, 5.0f)}));
    // Wholly refused, or taken by nobody: a tampered amount, B's own claim for A's unit, a dead unit.
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 2000.0f)}));
    // The same hit would be fair if A sent it, since A and C are on different teams. It fails
    // because B does not control A's unit.
    Send(*b_, Damage(kUnitA, kRifle, {Hit(kUnitC, 25.0f)}));
    // This one is applied and kills A at once, 500 against 100 health, so the hit of 10 after it
    // finds a dead unit and is passed to nobody.
    Send(*b_, Damage(kUnitB, 0, {Hit(kUnitA, 500.0f)}));
    Send(*b_, Damage(kUnitB, 0, {Hit(kUnitA, 10.0f)}));
    Settle();
    // A does not hear its own applied hits, and its refusals come as another signal type.
    EXPECT_EQ(a_->Of<ApplyDamageSignal>().size(), 1u);  // B's kill of A only
    for (HostClient* phone : {b_, c_}) {
        const auto heard = phone->Of<ApplyDamageSignal>();
        // C hears the three hits on B and also B's kill of A. B hears one fewer, as a sender is
        // not sent its own hit.
        ASSERT_EQ(heard.size(), phone == b_ ? 3u : 4u);
        const struct {
            std::int32_t author, source;
            float amount;
        } expected[] = {{kUnitA, kUnitA, 30.0f}, {kBot, kBot, 20.0f}, {kUnitA, kUnitA, 5.0f}};
        // Compares the three hits common to both phones, in sending order. The first arrives with
        // one record out of three, and the third with A as its source although the signal named C.
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(heard[i]->DamageAuthor->Id, expected[i].author);
            EXPECT_EQ(heard[i]->DamageSource->Id, expected[i].source);
            ASSERT_EQ(heard[i]->DamageDatas->size(), 1u);
            EXPECT_EQ((*heard[i]->DamageDatas)[0]->Receiver->Id, kUnitB);
            EXPECT_FLOAT_EQ((*heard[i]->DamageDatas)[0]->Amount, expected[i].amount);
        }
    }
    ASSERT_EQ(c_->Of<ApplyDamageSignal>().size(), 4u);
    EXPECT_EQ((*c_->Of<ApplyDamageSignal>()[3]->DamageDatas)[0]->Receiver->Id, kUnitA);
    // 30 + 20 + 5, the same amounts the phones were told.
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 55.0f);
}

// What a phone makes of the snapshots it is sent: differences merged into the bases it keeps, each
// snapshot acknowledged, as the client does.
struct MergingPhone {
    // Whole snapshots by id, after merging. A later difference names one of these as its base, so
    // what is stored must be the merged result and not the difference itself.
    std::map<std::int32_t, std::shared_ptr<ISnapshot>> kept;
    std::shared_ptr<TeamDeathMatchModeSnapshot> last;
    // Index of the first signal not yet looked at. It lets Follow be called repeatedly without
    // merging or acknowledging a signal twice.
    std::size_t read = 0;
    std::int32_t differences = 0;

    void Follow(HostClient& c) {
        // Each update is handled in the order received, because a difference may build on a
        // snapshot that came just before it. Signals of other types are passed over.
        for (; read < c.received.size(); ++read) {
            auto update = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshotUpdateSignal>(c.received[read]);
            if (!update || !update->TeamDeathMatchModeSnapshot) continue;
            std::shared_ptr<ISnapshot> whole = update->TeamDeathMatchModeSnapshot;
            // With a source id the payload holds only what changed since that snapshot; without
            // one it is complete and is used as it stands.
            if (update->SourceSnapshotId) {
                auto base = kept.find(*update->SourceSnapshotId);
                // With no base there is nothing to merge into. The update is skipped and left
                // unacknowledged, so the phone never claims a snapshot it does not hold.
                if (base == kept.end()) continue;
                std::shared_ptr<ISnapshot> changed;
                whole = matchnet::SnapshotDiff::GetSnapshotFromDiffBase(base->second, whole, changed);
                ++differences;
            }
            // Stored before the acknowledgement goes out, so that a snapshot the host has been
            // told about is present here as a base.
            kept[update->SnapshotId] = whole;
            last = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(whole);
            auto ack = std::make_shared<SnapshotReceivedSignal>();
            ack->SnapshotId = update->SnapshotId;
            RaiseEventOptions toHost;
            toHost.TargetActors = {kServerActor};
            c.room->RaiseEvent(MatchHostPlugin::kClientEventCode, NetworkMessageCodec::Encode(ack), toHost,
                               true);
        }
    }
    // Same lookup as the fixture's Snapshot, but on the phone's merged state. The difference
    // between the two is what the test below is about.
    std::shared_ptr<DamageableDataSnapshot> Entry(std::int32_t unit) const {
        if (!last || !last->DamageableSnapshots) return nullptr;
        for (const auto& d : *last->DamageableSnapshots)
            if (d->Id && d->Id->Id == unit) return d;
        return nullptr;
    }
};

// A revival clears the killer: a phone that merges differences must read it null, not keep the old one.
TEST_F(MatchHostDamageTest, AfterARevivalThePhonesReadNoKiller) {
    Start(false);
    MergingPhone atA, atB;
    // Runs the room in short steps and lets both phones answer after each, so that
    // acknowledgements reach the host while it is still sending and later updates can come as
    // differences.
    auto follow = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            Settle(2);
            atA.Follow(*a_);
            atB.Follow(*b_);
        }
    };
    follow(10);
    KillB();
    // KillB settles without following, so the updates sent meanwhile are still waiting in the
    // received list and are merged here.
    follow(10);
    for (MergingPhone* phone : {&atA, &atB}) {
        auto b = phone->Entry(kUnitB);
        ASSERT_TRUE(b && b->Killer && b->LastDamageEquipmentIdData);
        EXPECT_EQ(b->Killer->Id, kUnitA);
        // Without a merged difference the test would prove nothing: a complete snapshot shows a
        // null killer in any case.
        EXPECT_GT(phone->differences, 0);
    }
    // Spawning a dead unit again is the revival.
    Send(*b_, SpawnRequest(kUnitB, 201, false));
    follow(10);
    for (MergingPhone* phone : {&atA, &atB}) {
        auto b = phone->Entry(kUnitB);
        ASSERT_TRUE(b && b->Dead);
        EXPECT_FALSE(*b->Dead);
        EXPECT_EQ(b->Killer, nullptr);
        EXPECT_EQ(b->LastDamageEquipmentIdData, nullptr);
    }
}

TEST_F(MatchHostDamageTest, TheFirstKillEarnsFirstBloodAndRecentHelpAnAssistForEveryPhone) {
    // The first number of each pair is the one that turns up as the grant's points below, 30 and
    // 10.
    matchnet::match::PointsValuesConfig::ValuesMap values;
    values.Add(PointType::FirstBlood, matchnet::match::PointData(30, 3));
    values.Add(PointType::Assist, matchnet::match::PointData(10, 0));
    values_ = std::make_shared<matchnet::match::PointsValuesConfig>(std::move(values));
    Start(false);
    // B's own phone cannot speak for the master's bot: that hit is refused and helps nobody.
    Send(*b_, Damage(kBot, kRifle, {Hit(kUnitB, 10.0f)}));
    // 25 from the bot and three times 25 from A make 100, so A's last hit is the kill and the bot
    // is left as the helper.
    Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 25.0f)}));
    for (int i = 0; i < 3; ++i) Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    // One kill gives one signal holding both grants, first blood ahead of the assist, and both
    // phones must receive the same.
    const std::vector<GrantList> expected{
        {{kUnitA, PointType::FirstBlood, 30}, {kBot, PointType::Assist, 10}}};
    EXPECT_EQ(Grants(*a_), expected);
    EXPECT_EQ(Grants(*b_), expected);
    EXPECT_EQ(plugin_->Achievements().Of(kUnitA).at(PointType::FirstBlood), 1);
}

TEST_F(MatchHostDamageTest, OnlyHelpWithinTenSecondsOfTheKillIsAnAssistAndFirstBloodComesOnce) {
    Start(false);
    Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    // One millisecond past the window, so the bot's hit no longer counts as help although its
    // damage remains.
    now_ += AchievementGrants::kAssistWindowMs + 1;
    // The 25 from the bot still stands, so the third of these hits reaches 100 and kills; the
    // fourth strikes a dead unit.
    KillB();
    // No assist for the bot, and 0 points because this test gives no values.
    EXPECT_EQ(Grants(*a_), (std::vector<GrantList>{{{kUnitA, PointType::FirstBlood, 0}}}));
    // B's second death, at the bot's hand right after A's hit: A helped, and first blood came already.
    Send(*b_, SpawnRequest(kUnitB, 201, false));
    Settle();
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    // The bot's third hit brings 25 + 75 to 100, so the bot is the killer and A the helper.
    for (int i = 0; i < 3; ++i) Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    const auto grants = Grants(*a_);
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[1], (GrantList{{kUnitA, PointType::Assist, 0}}));
}

TEST_F(MatchHostDamageTest, AKillMarksTheDeadAndTheNextSpawnRevives) {
    Start(false);
    // The bot's 25 comes first so that it earns the assist while A's third hit makes the kill.
    Send(*a_, Damage(kBot, kRifle, {Hit(kUnitB, 25.0f)}));
    for (int i = 0; i < 3; ++i) Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    auto b = Snapshot(kUnitB);
    ASSERT_TRUE(b && b->Dead && b->Killer);
    EXPECT_TRUE(*b->Dead);
    EXPECT_EQ(b->Killer->Id, kUnitA);
    EXPECT_FLOAT_EQ(*b->HealthDamageAmount, 100.0f);
    EXPECT_EQ(plugin_->TeamKills(0), 1);
    // The killer's kill, the victim's death, the bot's help; the snapshots carry them.
    EXPECT_EQ(plugin_->StatisticsOf(kUnitA).kills, 1);
    EXPECT_EQ(plugin_->StatisticsOf(kUnitB).deaths, 1);
    EXPECT_EQ(plugin_->StatisticsOf(kBot).assists, 1);
    EXPECT_EQ(plugin_->StatisticsOf(kUnitA).assists, 0);
    auto last = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
        plugin_->Snapshot(plugin_->LastSnapshotNumber()));
    ASSERT_TRUE(last && last->StatisticsSnapshot);
    // Stays false when the list has no entry for A, so a missing entry fails the test as a wrong
    // one does.
    bool seen = false;
    for (const auto& st : *last->StatisticsSnapshot)
        if (st->Id && st->Id->Id == kUnitA) seen = st->Kills == 1 && st->Deaths == 0 && st->Assists == 0;
    EXPECT_TRUE(seen);

    // Hitting the dead changes nothing; the dead do not shoot.
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    Send(*b_, Damage(kUnitB, kRifle, {Hit(kUnitA, 25.0f)}));
    Settle();
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 100.0f);
    EXPECT_EQ(b_->Of<RefuseDamageSignal>().size(), 1u);
    EXPECT_FLOAT_EQ(*Snapshot(kUnitA)->HealthDamageAmount, 0.0f);

    Send(*b_, SpawnRequest(kUnitB, 201, false));
    Settle();
    // Has to be fetched again, since b still points to the entry from before the revival.
    b = Snapshot(kUnitB);
    EXPECT_FALSE(*b->Dead);
    EXPECT_FLOAT_EQ(*b->HealthDamageAmount, 0.0f);
    EXPECT_EQ(b->Killer, nullptr);
    Send(*a_, SpawnRequest(kUnitA, 101, false));  // alive: no second spawn
    Settle();
    // One for the dead B's shot and one for A's spawn while alive. A's hit on the dead unit is not
    // among them.
    EXPECT_EQ(plugin_->Refused(), 2);
}

// The kill feed's events: eight slots from the start, each kill overwriting the next in turn.
TEST_F(MatchHostDamageTest, EachKillFillsTheNextOfTheEightEventSlots) {
    Start(false);
    // Reads the slots anew on each call, or gives an empty list when the snapshot has none, so the
    // size check fails cleanly.
    const auto events = [this] {
        auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(
            plugin_->Snapshot(plugin_->LastSnapshotNumber()));
        return s && s->EventSnapshot ? *s->EventSnapshot : std::vector<std::shared_ptr<EventSnapshotData>>();
    };
    // Null when the slot does not exist or holds something other than a weapon kill, such as the
    // default event of an unused slot.
    const auto kill = [&events](std::size_t slot) {
        auto all = events();
        return all.size() > slot ? std::dynamic_pointer_cast<WeaponKillEvent>(all[slot]->EventDatas)
                                 : nullptr;
    };
    ASSERT_EQ(events().size(), 8u);
    for (const auto& slot : events()) EXPECT_TRUE(std::dynamic_pointer_cast<DefaultEvent>(slot->EventDatas));

    KillB();
    auto first = kill(0);
    ASSERT_TRUE(first && first->EventAuthor && first->VictimId);
    EXPECT_EQ(first->EventAuthor->Id, kUnitA);
    EXPECT_EQ(first->VictimId->Id, kUnitB);
    EXPECT_EQ(first->WeaponId, kRifle);
    EXPECT_FALSE(first->IsTeamKill);
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultEvent>(events()[1]->EventDatas));

    // B has to be alive again to shoot back, as the dead are refused.
    Send(*b_, SpawnRequest(kUnitB, 201, false));
    Settle();
    for (int i = 0; i < 4; ++i) Send(*b_, Damage(kUnitB, kRifle, {Hit(kUnitA, 25.0f)}));
    Settle();
    auto second = kill(1);
    ASSERT_TRUE(second && second->EventAuthor && second->VictimId);
    EXPECT_EQ(second->EventAuthor->Id, kUnitB);
    EXPECT_EQ(second->VictimId->Id, kUnitA);
    ASSERT_TRUE(kill(0));
    EXPECT_EQ(kill(0)->VictimId->Id, kUnitB);  // the earlier kill keeps its slot
    EXPECT_EQ(events().size(), 8u);
}

// A team deathmatch is scored by kills: each is a point of the killer's team, in the snapshots too.
TEST_F(MatchHostDamageTest, TeamDeathmatchKillsAreTheTeamsPointsAndEndTheMatchAtTheModesPoints) {
    // Given before Start, which serialises it into the room's properties. With a limit of 2, the
    // first kill must leave the match running and the second must end it.
    points_ = std::make_shared<matchnet::match::PointsConfigAllMods>();
    points_->TeamDeathMatchConfig = std::make_shared<matchnet::match::PointsConfig>();
    points_->TeamDeathMatchConfig->MaxPointsAmount = 2;
    Start(false);
    KillB();
    EXPECT_EQ(plugin_->TeamPoints(0), 1);
    EXPECT_EQ(plugin_->TeamPoints(1), 0);
    auto team = TeamEntry(0);
    ASSERT_TRUE(team && team->Points && team->Kills);
    EXPECT_EQ(*team->Points, 1);
    EXPECT_EQ(*team->Kills, 1);
    EXPECT_FALSE(plugin_->Ended());

    // KillB needs a living B, so the revival has to be settled before the second round of hits.
    Send(*b_, SpawnRequest(kUnitB, 201, false));
    Settle();
    KillB();
    ASSERT_TRUE(plugin_->Ended());
    EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::PointsWin);
    EXPECT_EQ(plugin_->Outcome()->WinTeam, 0);
    // Both the winner's and the loser's phone hear the end exactly once.
    for (HostClient* c : {a_, b_}) {
        ASSERT_EQ(c->Of<GameEndSignal>().size(), 1u);
        EXPECT_EQ(c->Of<GameEndSignal>()[0]->WinnerTeamIndex, 0);
    }
    // The deciding kill is in the last snapshot too, not just in the outcome.
    ASSERT_TRUE(TeamEntry(0) && TeamEntry(0)->Points);
    EXPECT_EQ(*TeamEntry(0)->Points, 2);
}

TEST_F(MatchHostDamageTest, ATeamDeathmatchOutOfTimeGoesToTheTeamWithMoreKills) {
    Start(true);  // a developer server, to end the match as if its time were up
    // One kill to none, so team 0 leads when the match is cut off.
    KillB();
    Send(*a_, std::make_shared<ForceEndGameSignal>());
    Settle();
    ASSERT_TRUE(plugin_->Ended());
    EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::Timeout);
    EXPECT_EQ(plugin_->Outcome()->WinTeam, 0);
}

TEST_F(MatchHostDamageTest, ASpawnProtectsTheUnitForTheSettingWithItsOwnersCountdown) {
    // Turns the protection on, which the fixture leaves off; the host takes it over in Start.
    protection_ms_ = 3000;
    Start(false);
    // Each user gets one countdown, for their own unit: none for the master's bot.
    ASSERT_EQ(a_->Of<ImmortalityTimerStartSignal>().size(), 1u);
    ASSERT_EQ(b_->Of<ImmortalityTimerStartSignal>().size(), 1u);
    EXPECT_EQ(b_->Of<ImmortalityTimerStartSignal>()[0]->ImmortalityTimeMs, 3000);
    EXPECT_EQ(ImmortalOf(kUnitB), true);
    EXPECT_EQ(ImmortalOf(kBot), true);
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 0.0f);
    // A hit on a protected unit has no effect but is not a refusal either, so the sender is not
    // told off for it.
    EXPECT_TRUE(a_->Of<RefuseDamageSignal>().empty());

    Settle(200);  // past the protection
    EXPECT_EQ(ImmortalOf(kUnitB), false);
    // All four hits are needed: the 25 sent during the protection was dropped and not stored up
    // for later.
    for (int i = 0; i < 4; ++i) Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 25.0f)}));
    Settle();
    ASSERT_TRUE(Snapshot(kUnitB)->Dead);
    EXPECT_TRUE(*Snapshot(kUnitB)->Dead);

    // The revival is a spawn too: protected again, with a new countdown.
    Send(*b_, SpawnRequest(kUnitB, 201, false));
    Settle();
    EXPECT_EQ(ImmortalOf(kUnitB), true);
    EXPECT_EQ(b_->Of<ImmortalityTimerStartSignal>().size(), 2u);
}

TEST_F(MatchHostDamageTest, AfterTheEndEveryUnitIsImmortal) {
    // Protection time is 0 here, so immortality can only come from the match having ended.
    Start(true);
    Send(*a_, std::make_shared<ForceEndGameSignal>());
    Settle();
    ASSERT_TRUE(plugin_->Ended());
    for (std::int32_t unit : {kUnitA, kUnitB, kBot}) EXPECT_EQ(ImmortalOf(unit), true) << unit;
}

TEST_F(MatchHostDamageTest, TheImmortalitySwitchIsHonouredOnlyOnADeveloperServer) {
    Start(false);
    // B controls this unit, so the only thing against the request is that the server is not a
    // developer one.
    Send(*b_, std::make_shared<ImmortalNetworkSignal>(true, std::make_shared<IdIntData>(kUnitB)));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 1);
    EXPECT_EQ(ImmortalOf(kUnitB), false);
}

TEST_F(MatchHostDamageTest, TheImmortalitySwitchOnADeveloperServerNeedsTheUnitsController) {
    Start(true);
    // A plays as master but that covers the bot, not the unit of another user.
    Send(*a_, std::make_shared<ImmortalNetworkSignal>(true, std::make_shared<IdIntData>(kUnitB)));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 1);
    EXPECT_EQ(ImmortalOf(kUnitB), false);
    Send(*b_, std::make_shared<ImmortalNetworkSignal>(true, std::make_shared<IdIntData>(kUnitB)));
    Settle();
    EXPECT_EQ(ImmortalOf(kUnitB), true);
    // The switch works both ways; turning it off makes the unit mortal again.
    Send(*b_, std::make_shared<ImmortalNetworkSignal>(false, std::make_shared<IdIntData>(kUnitB)));
    Settle();
    EXPECT_EQ(ImmortalOf(kUnitB), false);
}

}  // namespace damage_tests
}  // namespace fox::peers::matchhost

namespace fox::peers::matchhost {
namespace damage_tests {

// Makes a shot whose hit records all name unit B. The number of hits is what the tests vary, to
// stay within the rifle's one ray or go beyond it.
std::shared_ptr<ShootNetworkSignal> Shot(std::int32_t source, int hits) {
    std::vector<std::shared_ptr<HitData>> records;
    for (int i = 0; i < hits; ++i)
        records.push_back(std::make_shared<HitData>(std::vector<float>{0, 1, 5}, std::vector<float>{0, 0, -1},
                                                    std::uint8_t{1}, kUnitB));
    return std::make_shared<ShootNetworkSignal>(std::make_shared<IdIntData>(source), std::move(records));
}

// The parameter chooses the transport: true puts the room server on ENet, false keeps it
// in-process. The expectations are the same for both.
class AttackRelayTest : public MatchHostDamageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AttackRelayTest, AShotGoesToTheOtherClientsAndItsDamageIsJudgedApart) {
    Start(false, GetParam());
    // A shot and its damage are separate signals. This one names B in its hit record but takes no
    // health; the damage signal after it does that.
    Send(*a_, Shot(kUnitA, 1));
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 20.0f)}));
    Send(*a_, Shot(kBot, 1));  // the master's bot
    Settle();
    ASSERT_EQ(b_->Of<ShootNetworkSignal>().size(), 2u);
    EXPECT_EQ(b_->Of<ShootNetworkSignal>()[0]->sourceId->Id, kUnitA);
    EXPECT_EQ((*b_->Of<ShootNetworkSignal>()[0]->HitData).size(), 1u);
    EXPECT_TRUE(a_->Of<ShootNetworkSignal>().empty());  // its own came back from itself
    auto b = Snapshot(kUnitB);
    ASSERT_TRUE(b && b->HealthDamageAmount);
    // Two shots named B as hit, yet the loss is the 20 of the single damage signal.
    EXPECT_FLOAT_EQ(*b->HealthDamageAmount, 20.0f);

    // A tampered amount: the shot is drawn, the damage refused.
    Send(*a_, Shot(kUnitA, 1));
    Send(*a_, Damage(kUnitA, kRifle, {Hit(kUnitB, 2000.0f)}));
    Settle();
    // The refused damage does not hold back the shot sent before it, so B has now heard three.
    EXPECT_EQ(b_->Of<ShootNetworkSignal>().size(), 3u);
    EXPECT_EQ(a_->Of<RefuseDamageSignal>().size(), 1u);
    EXPECT_FLOAT_EQ(*Snapshot(kUnitB)->HealthDamageAmount, 20.0f);
}

// Bool yields false and then true, so the test above runs once per transport.
INSTANTIATE_TEST_SUITE_P(InProcessAndEnet, AttackRelayTest, ::testing::Bool());

TEST_F(MatchHostDamageTest, ShotsAndBlowsBeyondTheirHitsOrFromAnotherClientsUnitAreDropped) {
    Start(false);
    Send(*a_, Shot(kUnitA, 2));  // the rifle casts one ray
    Send(*a_, Shot(kUnitB, 1));  // B's unit
    Send(*b_, Shot(kBot, 1));    // the bot is the master's
    // The two records are null pointers, so it is their number that is refused: the same blow with
    // one null record passes further down.
    Send(*a_, std::make_shared<MeleeNetworkSignal>(std::make_shared<IdIntData>(kUnitA),
                                                   std::vector<std::shared_ptr<HitData>>(2)));
    Settle();
    EXPECT_TRUE(b_->Of<ShootNetworkSignal>().empty());
    EXPECT_TRUE(a_->Of<ShootNetworkSignal>().empty());
    EXPECT_TRUE(b_->Of<MeleeNetworkSignal>().empty());
    // One for each of the four signals, three shots and one blow.
    EXPECT_EQ(plugin_->Refused(), 4);

    Send(*a_, std::make_shared<MeleeNetworkSignal>(std::make_shared<IdIntData>(kUnitA),
                                                   std::vector<std::shared_ptr<HitData>>(1)));
    Settle();
    EXPECT_EQ(b_->Of<MeleeNetworkSignal>().size(), 1u);
}

}  // namespace damage_tests
}  // namespace fox::peers::matchhost
