/*
 * Checks how damage is predicted locally and later corrected by snapshots. Tests fire damage,
 * refusal or snapshot signals on the shared bus and then read the sums in a TestUnit's records,
 * which are the same objects the service writes to. The fixture collects feedback and kill signals
 * in lists. Units are announced with Create before signals are aimed at them, and one test also
 * depends on how much time is stepped between the hit and the snapshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/DamageSignals.h"
#include "battle/damage/DamageContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "match-network/protocol/signals/FeedBackSignal.h"
#include "match-network/protocol/signals/RefuseDamageSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::battle {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;
using testing::TestUnit;
using Updated = matchnet::SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>;

constexpr std::int32_t kMine = 0;
constexpr std::int32_t kEnemy = 10;

// With the default modifiers the full amount counts, so Hit(kEnemy, 30) takes 30 from a unit
// without armour. Each call makes a new record, so a test can change its receiver without touching
// other hits.
std::shared_ptr<DamageData> Hit(std::int32_t receiver, float amount, float armorMod = 1,
                                float criticalMod = 1, DamageTarget target = DamageTarget::Body) {
    return std::make_shared<DamageData>(std::make_shared<IdIntData>(receiver), amount, 5.0f, armorMod,
                                        criticalMod, target);
}

std::shared_ptr<ApplyDamageSignal> Damage(std::int32_t author,
                                          std::vector<std::shared_ptr<DamageData>> records) {
    return std::make_shared<ApplyDamageSignal>(std::make_shared<IdIntData>(author),
                                               std::make_shared<IdIntData>(author),
                                               std::make_shared<EquipmentIdData>(1), std::move(records));
}

// One unit's line in a snapshot. The sums are totals, not changes: a snapshot with 10 after a
// predicted 30 leaves 10, not 40.
struct Entry {
    std::int32_t id;
    float healthDamage = 0, armorDamage = 0, heal = 0;
    bool dead = false;
    // -1 stands for no killer, because 0 is a real id here: kMine.
    std::int32_t killer = -1;
};

std::shared_ptr<TeamDeathMatchModeSnapshot> Snapshot(const std::vector<Entry>& entries) {
    auto s = std::make_shared<TeamDeathMatchModeSnapshot>();
    // The list is set first because push_back below goes through it.
    s->DamageableSnapshots = std::vector<std::shared_ptr<DamageableDataSnapshot>>();
    for (const Entry& e : entries) {
        auto d = std::make_shared<DamageableDataSnapshot>();
        d->Id = std::make_shared<IdIntData>(e.id);
        d->MaxHealth = 100.0f;
        d->HealAmount = e.heal;
        d->ArmorHealAmount = 0.0f;
        d->HealthDamageAmount = e.healthDamage;
        d->ArmorDamageAmount = e.armorDamage;
        d->Dead = e.dead;
        if (e.killer >= 0) d->Killer = std::make_shared<IdIntData>(e.killer);
        s->DamageableSnapshots->push_back(d);
    }
    return s;
}

class DamageContextServiceTest : public testing::BattleServicesTest {
protected:
    DamageContextServiceTest() {
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<DamageContextService>(
            container());
        bus_->Subscribe<FeedBackSignal>(
            [this](const std::shared_ptr<FeedBackSignal>& s) { feedback_.push_back(*s->ResultTypes); }, this);
        bus_->Subscribe<KillStatisticSignal>([this](const KillStatisticSignal& s) { kills_.push_back(s); },
                                             this);
        // The service is loaded by now, so it hears of the local unit. mine_ is ready to use, as
        // members are initialised before the constructor's body runs.
        Create(mine_);
    }
    void Announce(const std::vector<Entry>& entries) {
        auto s = Snapshot(entries);
        // Both arguments are the same snapshot, so what the service changes cannot come from a
        // difference between the two.
        bus_->FireSignal(std::make_shared<Updated>(s, s));
    }

    std::shared_ptr<DamageContextService> service_;
    TestUnit mine_{kMine, 100, 0, true};
    std::vector<std::vector<DamageResultType>> feedback_;
    std::vector<KillStatisticSignal> kills_;
};

// Armour is spent before health, and neither loses more than it has: 50 on 30 armour takes 30 and
// leaves 20 for health, while 30 on 20 health takes 20 and adds Kill to the results.
TEST_F(DamageContextServiceTest, APredictionSplitsDamageAndReportsItsResults) {
    const struct Case {
        const char* name;
        float maxHealth, maxArmor;
        std::shared_ptr<DamageData> hit;
        float armorTaken, healthTaken;
        std::vector<DamageResultType> results;
    } cases[] = {
        {"body on armour", 100, 30, Hit(kEnemy, 50), 30, 20, {DamageResultType::ArmorBreak}},
        {"head shot in armour",
         100,
         100,
         Hit(kEnemy, 40, 0.5f, 2, DamageTarget::HeadShot),
         80,
         0,
         {DamageResultType::CriticalHit}},
        {"armour that holds", 100, 100, Hit(kEnemy, 40), 40, 0, {DamageResultType::ArmorBreak}},
        {"no armour", 100, 0, Hit(kEnemy, 30), 0, 30, {DamageResultType::SimpleHit}},
        {"a kill", 20, 0, Hit(kEnemy, 30), 0, 20, {DamageResultType::SimpleHit, DamageResultType::Kill}},
    };
    std::int32_t id = kEnemy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUnit enemy(id, c.maxHealth, c.maxArmor);
        Create(enemy);
        // Ids run 10, 20, 30, 40, 50, so every case meets a unit with untouched sums. The hit was
        // built for kEnemy and is pointed at this round's unit before it is fired.
        c.hit->Receiver = std::make_shared<IdIntData>(id);
        feedback_.clear();
        // Feedback is expected even though author 110 is not the local player; the kill statistics
        // are what depend on that.
        bus_->FireSignal(Damage(kEnemy + 100, {c.hit}));
        EXPECT_FLOAT_EQ(enemy.health->ArmorDamage, c.armorTaken);
        EXPECT_FLOAT_EQ(enemy.health->HealthDamage, c.healthTaken);
        ASSERT_EQ(feedback_.size(), 1u);
        EXPECT_EQ(feedback_[0], c.results);
        EXPECT_FALSE(enemy.death->IsDead);  // death comes only from snapshots
        id += 10;
    }
    EXPECT_TRUE(kills_.empty());  // not the local player's damage
}

TEST_F(DamageContextServiceTest, TwoRecordsKillingOneUnitCountOneKill) {
    TestUnit enemy(kEnemy, 30, 0);
    Create(enemy);
    // The first 40 already uses up the 30 health, so the second record meets a unit with none
    // left. Both travel in one signal, and one statistic with a count of 1 is sent for it.
    bus_->FireSignal(Damage(kMine, {Hit(kEnemy, 40), Hit(kEnemy, 40)}));
    ASSERT_EQ(kills_.size(), 1u);
    EXPECT_EQ(kills_[0].KillCount, 1);
    EXPECT_EQ(kills_[0].KillWeaponType, "");  // no inventory to name the weapon
    // Only a snapshot makes the unit dead, so the second record still counts its result and its kill.
    EXPECT_EQ(feedback_.back(),
              (std::vector<DamageResultType>{DamageResultType::SimpleHit, DamageResultType::Kill,
                                             DamageResultType::SimpleHit, DamageResultType::Kill}));
}

TEST_F(DamageContextServiceTest, ASnapshotOverwritesThePredictionOnlyAfterHalfASecond) {
    TestUnit enemy(kEnemy, 100, 0);
    TestUnit unseen(20, 100, 0);
    Create(enemy);
    Create(unseen);
    bus_->FireSignal(Damage(kMine, {Hit(kEnemy, 30)}));
    // At 0.3 s after the hit the snapshot's 10 is ignored; at 0.6 s the half second is over and 10
    // replaces 30. The wait belongs to the unit that was hit, so unseen takes its 15 in the first
    // snapshot.
    step().RunFor(0.3);
    Announce({{kEnemy, 10}, {20, 15}});
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 30);   // the prediction stands
    EXPECT_FLOAT_EQ(unseen.health->HealthDamage, 15);  // never damaged here: the server's sums at once
    step().RunFor(0.3);
    Announce({{kEnemy, 10}});
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 10);
}

// The screen moves its flash references without a flash on these signals: one for another unit, or
// for a snapshot that changed nothing, would swallow the flash of the frame's own hit.
TEST_F(DamageContextServiceTest, SnapshotSignalsComeOnlyWhenTheShownUnitsSumsChange) {
    int heals = 0, damages = 0;
    bus_->Subscribe<ApplySnapshotHealInfoSignal>(
        [&](const std::shared_ptr<ApplySnapshotHealInfoSignal>&) { ++heals; }, this);
    bus_->Subscribe<ApplySnapshotDamageInfoSignal>(
        [&](const std::shared_ptr<ApplySnapshotDamageInfoSignal>&) { ++damages; }, this);
    TestUnit enemy(kEnemy, 100, 0);
    Create(enemy);
    // The local unit comes with zero sums, equal to those it has, and only the enemy changes, so
    // neither counter moves.
    Announce({{kMine}, {kEnemy, 10, 5, 4}});
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 10);
    EXPECT_EQ(heals, 0);
    EXPECT_EQ(damages, 0);
    // Health damage 12, armour damage 3 and heal 4 all differ from before, which gives one signal
    // of each kind, not one per sum.
    Announce({{kMine, 12, 3, 4}});
    EXPECT_FLOAT_EQ(mine_.health->HealthDamage, 12);
    EXPECT_EQ(heals, 1);
    EXPECT_EQ(damages, 1);
    Announce({{kMine, 12, 3, 4}});
    EXPECT_EQ(heals, 1);
    EXPECT_EQ(damages, 1);
}

TEST_F(DamageContextServiceTest, APendingMedkitKeepsSumsButNotTheDeathFlag) {
    TestUnit enemy(kEnemy, 100, 0);
    Create(enemy);
    // The sum is set directly, without a damage signal, so no half-second wait is running: the
    // pending medkit alone keeps the snapshot's 70 out.
    enemy.health->HealthDamage = 50;
    enemy.heal->MedkitPending = true;
    Announce({{kEnemy, 70, 0, 20}});
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 50);
    EXPECT_FLOAT_EQ(enemy.health->Heal, 0);
    EXPECT_FLOAT_EQ(enemy.heal->Heals, 20);
    std::vector<DeathLocalSignal> deaths;
    bus_->Subscribe<DeathLocalSignal>([&](const DeathLocalSignal& s) { deaths.push_back(s); }, this);
    Announce({{kEnemy, 100, 0, 20, true, kMine}});
    EXPECT_TRUE(enemy.death->IsDead);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].ReceiverId->Id, kEnemy);
    EXPECT_EQ(deaths[0].KillerId->Id, kMine);
}

TEST_F(DamageContextServiceTest, RevivalZeroesTheSumsBeforeItIsAnnounced) {
    TestUnit enemy(kEnemy, 100, 50);
    Create(enemy);
    Announce({{kEnemy, 100, 50, 10, true, kMine}});
    ASSERT_TRUE(enemy.death->IsDead);
    std::vector<float> seen;
    bus_->Subscribe<LiveLocalSignal>(
        [&](const LiveLocalSignal& s) {
            EXPECT_EQ(s.Id->Id, kEnemy);
            // Filled inside the handler, so it holds the sums at the moment of the announcement;
            // zeros read after Announce would not prove the order. An empty list would mean that
            // the signal did not come.
            seen = {enemy.health->HealthDamage, enemy.health->ArmorDamage, enemy.health->Heal,
                    enemy.heal->Heals};
        },
        this);
    // The snapshot still carries the old 100, 50 and 10, so the zeros come from the change of the
    // death flag, not from its sums.
    Announce({{kEnemy, 100, 50, 10, false}});
    EXPECT_FALSE(enemy.death->IsDead);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(DamageContextServiceTest, RefusedDamageTakesTheServersSumsBackAtTheNextSnapshot) {
    TestUnit enemy(kEnemy, 100, 0);
    Create(enemy);
    bus_->FireSignal(Damage(kMine, {Hit(kEnemy, 30)}));
    bus_->FireSignal(
        std::make_shared<RefuseDamageSignal>(std::make_shared<IdIntData>(kMine), nullptr, nullptr,
                                             std::vector<std::shared_ptr<DamageData>>{Hit(kEnemy, 30)}));
    // No time has been stepped, so the wait after the hit would still protect the 30. The refusal
    // is what lets the snapshot's 0 in.
    Announce({{kEnemy, 0}});
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 0);
}

TEST_F(DamageContextServiceTest, NothingIsPredictedWhileTheRoomLinkIsDown) {
    TestUnit enemy(kEnemy, 100, 0);
    Create(enemy);
    // The link goes down after the unit is created, so the damage signal is the only thing that
    // meets a broken link.
    room_->fake.inRoom = false;
    bus_->FireSignal(Damage(kMine, {Hit(kEnemy, 30)}));
    EXPECT_FLOAT_EQ(enemy.health->HealthDamage, 0);
    EXPECT_TRUE(feedback_.empty());
}

}  // namespace
}  // namespace fox::battle
