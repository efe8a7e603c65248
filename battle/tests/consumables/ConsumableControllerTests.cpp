/*
 * Checks how heal and stim controllers decide on a request, what they predict once a use is
 * confirmed, and how cooldowns and counts follow broadcasts and snapshots. The heal tests share a
 * fixture that starts the match, announces one unit at a time and collects the effects, heal
 * notices and ticks that come back over the bus. Time moves only through Step, so a start delay or
 * a cooldown passes exactly as far as a test asks. The remaining tests need no service: they cover
 * the grenade button, creation by class name, the match count and the group path.
 */
#include <gtest/gtest.h>

#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/common/damage/GameEffects.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/consumables/ConsumableFactories.h"
#include "battle/consumables/HealConsumableController.h"
#include "battle/tests/consumables/ConsumableTestSupport.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/definitions/records/ItemDurationDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"

namespace fox::battle::consumables::testing {
namespace {

using matchnet::protocol::HealType;

class HealControllerTest : public ConsumablesTest {
protected:
    // The subscriptions come before Start so that nothing fired from the start of the match
    // onwards is missed.
    HealControllerTest() {
        bus_->Subscribe<effects::GameEffectAddedSignal>(
            [this](const std::shared_ptr<effects::GameEffectAddedSignal>& s) {
                effects_.push_back(s->GameEffect);
            },
            this);
        bus_->Subscribe<HealLocalSignal>([this](const HealLocalSignal& s) { heals_.push_back(s); }, this);
        bus_->Subscribe<AidKitTickSignal>([this](const AidKitTickSignal&) { ++ticks_; }, this);
        Start();
    }
    // A new unit (id_) with one consumable (item 5) of these definitions.
    ConsumableUnit& Unit(rt::List<std::shared_ptr<shared::protocol::Def>> defs, std::int32_t count = 2,
                         bool local = true) {
        // A fresh id (10, 20, 30) keeps the controllers of units made earlier in the same test
        // apart from the new one. Controller and GamePlay look up the latest id.
        id_ += 10;
        // This frees the previous ConsumableUnit, so a reference returned by an earlier call must
        // not be used after it.
        unit_ = std::make_unique<ConsumableUnit>(id_, local,
                                                 shared::protocol::Inventory::ItemList{ConsumableItem(
                                                     5, "AIDKIT_SMALL_1", count, std::move(defs), heal_)});
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit_->unit));
        return *unit_;
    }
    // Null when the service made no controller for the item or made one of another class; GamePlay
    // dereferences the result unchecked, so call that only after Unit.
    std::shared_ptr<HealConsumableController> Controller() {
        return std::dynamic_pointer_cast<HealConsumableController>(service_->ControllerOf(id_, 5));
    }
    std::shared_ptr<shared::protocol::ConsumableGamePlayData> GamePlay() {
        return Controller()->GamePlayData();
    }

    std::int32_t id_ = 0;
    std::unique_ptr<ConsumableUnit> unit_;
    std::vector<effects::EffectPtr> effects_;
    std::vector<HealLocalSignal> heals_;
    int ticks_ = 0;
};

TEST_F(HealControllerTest, AKitIsRefusedOnlyWhenItsKindOfHealthIsFull) {
    Unit({Kit(25, 10, 2, HealType::Hp)});
    Request(id_, 5);
    EXPECT_TRUE(sender_->sent().empty());
    ASSERT_FALSE(logger_->warnings.empty());
    EXPECT_EQ(logger_->warnings.back(), "Cant activate heal because full hp/armor");

    auto& u = Unit({Kit(25, 10, 2, HealType::None)});
    // HealType::None restores health or armor, so 5 missing armor is enough for the request to be
    // sent although health is full.
    u.health->ArmorDamage = 5;
    Request(id_, 5);
    EXPECT_EQ(sender_->sent().size(), 1u);

    // An empty inventory says so.
    auto& empty = Unit({Kit(25, 10, 2, HealType::None)}, 0);
    // Some health has to be missing here, or the refusal could come from the full-health check
    // instead of the empty inventory.
    empty.health->HealthDamage = 5;
    Request(id_, 5);
    ASSERT_FALSE(logger_->warnings.empty());
    EXPECT_EQ(logger_->warnings.back(), "Cant activate heal because of inventory is empty");
}

TEST_F(HealControllerTest, AConfirmedKitPredictsItsHealAndTellsTheLocalPlayerWhatItRestores) {
    struct Case {
        HealType type;
        std::int32_t armor;
    };
    // The kit heals 25 + 2 x 10 = 45. Of that, 30 goes to the missing health; the other 15 is
    // reported as armor for None and dropped for Hp.
    for (const Case c : {Case{HealType::None, 15}, Case{HealType::Hp, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both cases run in one fixture, so what the first one recorded has to go before the
        // second.
        effects_.clear();
        heals_.clear();
        auto& u = Unit({Kit(25, 10, 2, c.type, 0.5f)});
        u.health->HealthDamage = 30;
        Request(id_, 5);
        Confirm(id_, 5, 4, 1, 1);
        ASSERT_EQ(heals_.size(), 1u);
        EXPECT_EQ(heals_[0].HealthHeal, 30);
        EXPECT_EQ(heals_[0].ArmorHeal, c.armor);
        EXPECT_FALSE(u.heal->MedkitPending);
        EXPECT_TRUE(u.heal->HealActivated());
        EXPECT_TRUE(effects_.empty());
        // The effects wait for a short start delay after the confirmation; 0.31 s is past its end,
        // and HealActivated holds only until then.
        Step(0.31f);
        ASSERT_EQ(effects_.size(), 2u);
        // The cast goes through rt::Object to reach the concrete effect. As a reference cast it
        // throws std::bad_cast on a wrong type, which fails the test.
        const auto& insta =
            dynamic_cast<const effects::HealingEffect&>(dynamic_cast<const rt::Object&>(*effects_[0]));
        const auto& over =
            dynamic_cast<const effects::HealingEffect&>(dynamic_cast<const rt::Object&>(*effects_[1]));
        EXPECT_EQ(insta.TotalHeal, 25);
        // Two ticks of 10 make 20, spread over 2 x 0.5 s = 1 s.
        EXPECT_EQ(over.TotalHeal, 20);
        EXPECT_FLOAT_EQ(over.Duration, 1.0f);
        EXPECT_EQ(over.HealingType, static_cast<std::uint8_t>(c.type));
        EXPECT_FALSE(u.heal->HealActivated());
    }
}

TEST_F(HealControllerTest, DyingWithinTheDelayEndsTheHealAndItsTicks) {
    auto& u = Unit({Kit(25, 10, 2, HealType::None, 0.5f)});
    u.health->HealthDamage = 30;
    Request(id_, 5);
    Confirm(id_, 5, 4);
    // 0.1 s is still inside the start delay, so no effect has been added when the death arrives.
    Step(0.1f);
    bus_->FireSignal(DeathLocalSignal{std::make_shared<shared::protocol::IdIntData>(id_), nullptr, nullptr});
    // Long enough for the rest of the delay and both 0.5 s ticks, had the heal lived on.
    Step(2.0f);
    EXPECT_TRUE(effects_.empty());
    EXPECT_EQ(ticks_, 0);
    EXPECT_FALSE(u.heal->HealActivated());
}

TEST_F(HealControllerTest, AKitWithoutTicksPredictsNothing) {
    // With no ticks not even the instant 25 is predicted, although health is missing and the use
    // is confirmed.
    auto& u = Unit({Kit(25, 0, 0, HealType::None)});
    u.health->HealthDamage = 30;
    Request(id_, 5);
    Confirm(id_, 5, 4);
    Step(1.0f);
    EXPECT_TRUE(effects_.empty());
}

TEST_F(HealControllerTest, AStimStartsItsSpeedEffectAfterTheDelay) {
    auto stim = std::make_shared<shared::protocol::ItemStimDef>();
    stim->SpeedMod = 20;
    auto lasting = std::make_shared<shared::protocol::ItemDurationDef>();
    lasting->Duration = 6;
    // The unit has lost no health: a stim is sent without the check that refuses a kit at full
    // health.
    Unit({stim, lasting});
    Request(id_, 5);
    EXPECT_EQ(sender_->sent().size(), 1u);
    Confirm(id_, 5, 4);
    Step(0.31f);
    ASSERT_EQ(effects_.size(), 1u);
    const auto& speed =
        dynamic_cast<const effects::SpeedEffect&>(dynamic_cast<const rt::Object&>(*effects_[0]));
    EXPECT_EQ(speed.SpeedMod, 20);
    EXPECT_FLOAT_EQ(speed.Duration, 6.0f);
}

TEST_F(HealControllerTest, TheCooldownRunsFromTheBroadcastAndRefusesQuietly) {
    // A count of 0 makes the kit's own check log a warning, which tells a refusal by the cooldown
    // (silent) from one by the kit.
    auto& u = Unit({Kit(25, 10, 2, HealType::None), Cooldown(2.0f)}, 0);
    u.health->HealthDamage = 30;
    auto g = GamePlay();
    // 1 means ready. After the broadcast the value climbs back from 0, so 1 s into a 2 s cooldown
    // it reads 0.5.
    EXPECT_EQ(g->CoolDownNormalized, 1.0f);
    Broadcast(id_, 5);
    Step(1.0f);
    EXPECT_NEAR(g->CoolDownNormalized, 0.5f, 1e-4f);
    // In the cooldown: refused before the kit's own check (which would warn of the empty inventory).
    logger_->warnings.clear();
    Request(id_, 5);
    EXPECT_TRUE(logger_->warnings.empty());
    // 2.5 s after the broadcast the 2 s cooldown is over, and the warning below shows that the
    // request got as far as the kit's check.
    Step(1.5f);
    EXPECT_EQ(g->CoolDownRemaining, 0.0f);
    EXPECT_EQ(g->CoolDownNormalized, 1.0f);
    Request(id_, 5);
    ASSERT_FALSE(logger_->warnings.empty());
    EXPECT_EQ(logger_->warnings.back(), "Cant activate heal because of inventory is empty");
}

TEST_F(HealControllerTest, EachStampCountsOnceAndOnlyForTheLocalPlayer) {
    Unit({Kit(25, 10, 2, HealType::None), Group("Consumable/Heal/Kit")});
    // Without a stamp the item has not been used yet, so the snapshot changes no count.
    Confirm(id_, 5, std::nullopt, 2, 2);
    EXPECT_TRUE(changes_.empty());
    Confirm(id_, 5, 3, 1, 1);
    Confirm(id_, 5, 3, 1, 1);
    EXPECT_EQ(changes_.size(), 1u);
    // A jump of the stamp from 3 to 8 is still one change: only a difference from the last stamp
    // matters, not its size.
    Confirm(id_, 5, 8, 0, 0);
    EXPECT_EQ(changes_.size(), 2u);
    EXPECT_EQ(GamePlay()->CurrentCount, 0);

    changes_.clear();
    Unit({Kit(25, 10, 2, HealType::None)}, 2, false);
    // For another player's unit the snapshot still updates both counts, but no count change is
    // announced.
    Confirm(id_, 5, 3, 1, 4);
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(GamePlay()->CurrentCount, 1);
    EXPECT_EQ(GamePlay()->NetworkInventoryCount, 4);
}

class ConsumableAssetsTest : public core::testing::CoreEngineTest {};

TEST(ConsumableStrategyTest, AGrenadeButtonSendsOneRequestOnPressAndThrowsOnRelease) {
    auto bus = std::make_shared<core::SignalBus>();
    int requests = 0;
    // The counter's address serves as the subscriber key, since a plain TEST has no fixture object
    // to pass.
    bus->Subscribe<ConsumableActivationRequestSignal>(
        [&](const ConsumableActivationRequestSignal&) { ++requests; }, &requests);
    auto strategy = std::make_shared<GrenadeStrategy>(nullptr, bus);
    int throws = 0;
    strategy->OnThrow = [&](GrenadeStrategy&) { ++throws; };
    auto widget = std::make_shared<ConsumableWidgetViews>();
    strategy->SetupWidget(widget);
    widget->ButtonView->Press();
    widget->ButtonView->Release();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(throws, 1);
    // Set up again: still one subscription to the forcing signal.
    strategy->SetupWidget(widget);
    // The forcing signal acts like the button, true as a press and false as a release. A doubled
    // subscription would give 3 requests here instead of 2.
    bus->FireSignal(std::make_shared<ForceGrenadeSignal>(true));
    bus->FireSignal(std::make_shared<ForceGrenadeSignal>(false));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(throws, 2);
    strategy->Dispose();
    bus->FireSignal(std::make_shared<ForceGrenadeSignal>(true));
    EXPECT_EQ(requests, 2);
}

TEST_F(ConsumableAssetsTest, TheActivatorsMakeOnlyTheStrategiesTheyName) {
    auto bus = std::make_shared<core::SignalBus>();
    EXPECT_NE(std::dynamic_pointer_cast<HealStrategy>(
                  engine::ScriptableObject::CreateInstance<HealStrategyActivator>()->Create(nullptr, bus)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<StimStrategy>(
                  engine::ScriptableObject::CreateInstance<StimStrategyActivator>()->Create(nullptr, bus)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GrenadeStrategy>(
                  engine::ScriptableObject::CreateInstance<GrenadeStrategyActivator>()->Create(nullptr, bus)),
              nullptr);
    // Each table knows only its own kind: a service's name asked of the strategies, or a
    // strategy's name asked of the controllers, gives null and not some other object.
    EXPECT_EQ(ConsumableFactories::Strategy("ConsumableContextService", nullptr, bus), nullptr);
    EXPECT_EQ(ConsumableFactories::Controller("GrenadeStrategy"), nullptr);
}

TEST_F(ConsumableAssetsTest, TheMatchCountIsTheSmallerOfOwnedAndCapacity) {
    shared::protocol::ConsumableEquipmentMapData::MapType capacities;
    // The capacity for the equipped key 1 is 3 grenades and 2 heals. Owning 7 therefore gives
    // min(7, 3) = 3 for a grenade and min(7, 2) = 2 for a heal.
    capacities.Add(1, std::make_shared<shared::protocol::ConsumableEquipmentData>(3, 2));
    shared::protocol::Item complex(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::ConsumableEquipmentMapData>(std::move(capacities), 1)});
    shared::protocol::Item grenade(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(4), std::make_shared<shared::protocol::AmountData>(7)});
    auto records =
        engine::ScriptableObject::CreateInstance<GrenadeGamePlayDataActivator>()->Activate(grenade, &complex);
    ASSERT_EQ(records.size(), 1u);
    auto data = std::dynamic_pointer_cast<shared::protocol::ConsumableGamePlayData>(records[0]);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurrentCount, 3);
    EXPECT_EQ(data->NetworkInventoryCount, 7);
    EXPECT_EQ(data->InMatchCount, 3);
    EXPECT_EQ(data->CoolDownNormalized, 1.0f);
    EXPECT_EQ(data->IdIntData->Id, 4);
    EXPECT_EQ(engine::ScriptableObject::CreateInstance<HealGamePlayDataActivator>()->Count(grenade, &complex),
              2);
    // Without the item that holds the capacities the count is 0, however many are owned.
    EXPECT_EQ(engine::ScriptableObject::CreateInstance<HealGamePlayDataActivator>()->Count(grenade, nullptr),
              0);
}

TEST_F(ConsumableAssetsTest, TheGroupPathLeavesOutTheLastGroup) {
    auto& settings = *engine::ScriptableObject::CreateInstance<ItemSettings>();
    EXPECT_EQ(settings.GetGroupPath(), "");
    // A single group is also the last one, so its path is as empty as that of an unset array.
    settings._GroupArray = std::vector<std::string>{"Consumable"};
    EXPECT_EQ(settings.GetGroupPath(), "");
    settings._GroupArray = std::vector<std::string>{"a", "b", "c"};
    EXPECT_EQ(settings.GetGroupPath(), "a/b");
}

}  // namespace
}  // namespace fox::battle::consumables::testing
