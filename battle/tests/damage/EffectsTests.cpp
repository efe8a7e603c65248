/*
 * Checks timed and endless effects on one unit: how they are listed, how they run out or are ended
 * by death, and how healing and speed effects change the unit's records. The fixture loads four
 * services on the shared bus and creates the unit last. Tests add effects by signal and move time
 * with Frame, which steps the engine and then runs the services by hand in a fixed order. Results
 * are read from the unit's effect lists and from its health, heal and move records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/signals/DamageSignals.h"
#include "battle/damage/buffing/SpeedStimContextService.h"
#include "battle/damage/effects/DamageEffectsContextService.h"
#include "battle/damage/effects/GameEffectsContextService.h"
#include "battle/damage/healing/HealContextService.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::battle::effects {
namespace {

using testing::TestUnit;

constexpr std::int32_t kUnit = 10;
// A quarter is exact in binary, so frame times add up without rounding and tests can count frames:
// 20 of them make exactly 5 s.
constexpr double kFrame = 0.25;

class EffectsTest : public testing::BattleServicesTest {
protected:
    EffectsTest() {
        tender_->ProtectionFrom = 0.0f;
        tender_->ProtectionTo = 0.5f;
        // The accuracy drop runs from 0 to 0.4, so a team average of 0.5 gives the 0.2 that a test
        // below expects.
        tender_->AccuracyDropModFrom = 0.0f;
        tender_->AccuracyDropModTo = 0.4f;
        // The config and the client entries are in place before the services load and the unit is
        // created, because the unit's first effects are worked out from them.
        container().RegisterInstance(tender_);
        // The match: client 0 a player new to the game (team 0), client 1 a bot (team 1).
        (*match_->ClientsData)[0]->FirstExperienceFactor = 0.5f;
        (*match_->ClientsData)[1]->TeamIndex = 1;
        (*match_->ClientsData)[1]->DriverType = shared::protocol::DriverType::Bot;
        effects_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameEffectsContextService>(
                container());
        damageEffects_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<DamageEffectsContextService>(
                container());
        heal_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<healing::HealContextService>(
            container());
        stim_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            buffing::SpeedStimContextService>(container());
        // Created once all four services are loaded. The unit gets its endless protection and
        // accuracy effects here, so a test starts with one of each.
        Create(unit_);
    }
    void Add(const EffectPtr& effect) {
        bus_->FireSignal(std::make_shared<GameEffectAddedSignal>(
            std::make_shared<shared::protocol::IdIntData>(kUnit), effect));
    }
    // One frame with the services' steps in the battle's order (frames stay short: the engine caps
    // a frame's time step).
    void Frame() {
        step().Step(kFrame);
        // Healing ticks before the effects update, so a healing effect still gives its share in
        // the frame whose update ends it.
        heal_->Tick();
        // Needs a live controller. After the end-of-match signal ControllerOf returns null, so
        // Frame cannot be used from then on.
        effects_->ControllerOf(kUnit)->Update();
        stim_->Tick();
    }
    template <class T>
    size_t Count() {
        // Find can give null, and that counts as 0 just like an emptied list. A test that has to
        // tell the two apart calls Find itself.
        auto* list = unit_.effects->Find<T>();
        return list ? list->size() : 0;
    }

    std::shared_ptr<matchnet::match::TenderConfig> tender_ =
        std::make_shared<matchnet::match::TenderConfig>();
    std::shared_ptr<GameEffectsContextService> effects_;
    std::shared_ptr<DamageEffectsContextService> damageEffects_;
    std::shared_ptr<healing::HealContextService> heal_;
    std::shared_ptr<buffing::SpeedStimContextService> stim_;
    TestUnit unit_{kUnit, 100, 50, false, 1};
};

TEST_F(EffectsTest, ATimedEffectEndsOnTheFrameThatReachesItsDuration) {
    Add(std::make_shared<SpeedEffect>(5.0f, 150));
    // 19 frames make 4.75 s, short of the 5 s duration. The 20th reaches 5 s and removes the
    // effect within that frame.
    for (int i = 0; i < 19; ++i) Frame();
    EXPECT_EQ(Count<SpeedEffect>(), 1u);
    Frame();
    EXPECT_EQ(Count<SpeedEffect>(), 0u);
}

TEST_F(EffectsTest, DeathEndsAllButTheEndlessEffects) {
    Add(std::make_shared<SpeedEffect>(5.0f, 150));
    Add(std::make_shared<HealingEffect>(5.0f, 50.0f, 0, true));
    Add(std::make_shared<EndlessDamageModEffect>(1.5f, false));
    bus_->FireSignal(
        DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(kUnit), nullptr, nullptr});
    EXPECT_EQ(Count<SpeedEffect>(), 0u);
    EXPECT_EQ(Count<HealingEffect>(), 0u);
    EXPECT_NE(unit_.effects->Find<SpeedEffect>(), nullptr);  // the list stays
    EXPECT_EQ(Count<EndlessDamageModEffect>(), 1u);
    // This effect and the accuracy one were not added by the test; the unit has had them since its
    // creation.
    EXPECT_EQ(Count<EndlessProtectionEffect>(), 1u);
    EXPECT_EQ(Count<EndlessAccuracyModEffect>(), 1u);
}

TEST_F(EffectsTest, EveryUnitGetsItsProtectionAndAccuracyOnceAndAnUpdateModifiesThem) {
    // Team 1's unit is a bot's: its protection follows the match's entry for its client (a bot: 0), its
    // accuracy drop team 0's average of 0.5; a team of bots only counts as 1.
    ASSERT_EQ(damageEffects_->TeamAverages().size(), 2u);
    EXPECT_FLOAT_EQ(damageEffects_->TeamAverages()[0].FirstExperience, 0.5f);
    EXPECT_FLOAT_EQ(damageEffects_->TeamAverages()[1].FirstExperience, 1.0f);
    ASSERT_EQ(Count<EndlessAccuracyModEffect>(), 1u);
    auto& accuracy =
        dynamic_cast<EndlessAccuracyModEffect&>(*unit_.effects->Find<EndlessAccuracyModEffect>()->at(0));
    EXPECT_FLOAT_EQ(accuracy.AccuracyMod, 0.2f);

    // The first function accepts whatever listed effect it is shown, and the second copies the new
    // value into it. Nothing is appended, so the count stays at 1.
    bus_->FireSignal(std::make_shared<GameEffectAddOrModifySignal>(
        std::make_shared<shared::protocol::IdIntData>(kUnit),
        std::make_shared<EndlessProtectionEffect>(0.3f, true),
        [](const EffectPtr&, const EffectPtr&) { return true; },
        [](const EffectPtr& added, const EffectPtr& listed) {
            dynamic_cast<EndlessProtectionEffect&>(*listed).IncomingDamageMod =
                dynamic_cast<EndlessProtectionEffect&>(*added).IncomingDamageMod;
        }));
    ASSERT_EQ(Count<EndlessProtectionEffect>(), 1u);
    EXPECT_FLOAT_EQ(
        dynamic_cast<EndlessProtectionEffect&>(*unit_.effects->Find<EndlessProtectionEffect>()->at(0))
            .IncomingDamageMod,
        0.3f);
}

TEST_F(EffectsTest, OnlyAnEndlessServerBuffBecomesAnEffect) {
    // The third value decides: 10 is a limited time and gives no effect, while -1 in the next
    // signal means endless and gives one.
    bus_->FireSignal(std::make_shared<matchnet::protocol::ApplyDamageModEffectSignal>(
        std::make_shared<shared::protocol::IdIntData>(kUnit), 2.0f, 10.0f, false));
    EXPECT_EQ(Count<EndlessDamageModEffect>(), 0u);
    bus_->FireSignal(std::make_shared<matchnet::protocol::ApplyDamageModEffectSignal>(
        std::make_shared<shared::protocol::IdIntData>(kUnit), 2.0f, -1.0f, true));
    ASSERT_EQ(Count<EndlessDamageModEffect>(), 1u);
    EXPECT_TRUE(dynamic_cast<EndlessDamageModEffect&>(*unit_.effects->Find<EndlessDamageModEffect>()->at(0))
                    .ToBotsOnly);
}

TEST_F(EffectsTest, TheEndOfTheMatchDropsEveryController) {
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_EQ(effects_->ControllerOf(kUnit), nullptr);
    Add(std::make_shared<SpeedEffect>(5.0f, 150));
    EXPECT_EQ(Count<SpeedEffect>(), 0u);
}

TEST_F(EffectsTest, TheHealStepFillsHealthFirstThenArmour) {
    // Type 0 fills health and passes the rest to armour: 25 with 10 health missing gives 10 and
    // 15. Type 1 heals health only, type 2 armour only, and type 3 nothing. Healing stops at what
    // is missing, so 30 on 20 missing armour gives 20 and the other 10 is lost.
    const struct {
        std::uint8_t type;
        float amount, missingHealth, missingArmor, healed, armorHealed;
    } cases[] = {
        {0, 25, 10, 40, 10, 15}, {0, 30, 0, 20, 0, 20}, {1, 25, 10, 40, 10, 0},
        {2, 25, 10, 40, 0, 25},  {3, 25, 10, 40, 0, 0},
    };
    for (const auto& c : cases) {
        shared::protocol::HealthData health;
        health.HealthDamage = c.missingHealth;
        health.ArmorDamage = c.missingArmor;
        healing::HealContextService::Heal(health, c.type, c.amount);
        EXPECT_FLOAT_EQ(health.Heal, c.healed) << int(c.type) << " " << c.amount;
        EXPECT_FLOAT_EQ(health.ArmorHeal, c.armorHealed) << int(c.type) << " " << c.amount;
    }
}

TEST_F(EffectsTest, AHealingEffectSpreadsItsHealAndShowsWhatIsToCome) {
    // 80 missing is more than the 50 to be healed, so no share is cut short at full health.
    unit_.health->HealthDamage = 80;
    Add(std::make_shared<HealingEffect>(5.0f, 50.0f, 1, true));
    EXPECT_TRUE(unit_.heal->IsPredicted());
    Frame();
    // Before the frame's share: all 50 still to come on top of nothing healed.
    EXPECT_NEAR(unit_.health->ExpectedHeal, 50.0f, 1e-4);
    // 50 over 5 s is 2.5 a frame. The frame above and these three give 10; 16 more make 20 frames
    // and the full 50.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_NEAR(unit_.health->Heal, 10.0f, 1e-4);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_NEAR(unit_.health->Heal, 50.0f, 1e-3);
    EXPECT_EQ(Count<HealingEffect>(), 0u);
    EXPECT_FALSE(unit_.heal->IsPredicted());
}

TEST_F(EffectsTest, TheStrongestStimCountsAndTheMultiplierFallsBackToOne) {
    Add(std::make_shared<SpeedEffect>(2.0f, 120));
    Add(std::make_shared<SpeedEffect>(3.0f, 150));
    // While both effects run, 150 wins over 120 and gives 1.5; the two are neither added nor
    // multiplied.
    Frame();
    EXPECT_FLOAT_EQ(unit_.move->StimMod, 1.5f);
    // With the frame above this makes 12 frames, or 3 s, the longer effect's duration. The
    // multiplier is checked one frame later, when the list is already empty.
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_EQ(Count<SpeedEffect>(), 0u);
    Frame();
    EXPECT_FLOAT_EQ(unit_.move->StimMod, 1.0f);
}

}  // namespace
}  // namespace fox::battle::effects
