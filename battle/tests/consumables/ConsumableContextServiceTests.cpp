/*
 * Drives the consumable service through bus signals and reads the outcome from recorded sends, log
 * lines, count changes and the answers given to a strategy. A use passes from a request to a send
 * to the server, and later to a snapshot that confirms it by its stamp; in between, the unit's
 * heal record is marked as pending. A unit has to be announced on the bus before a request or
 * snapshot can find its controller. Requests go out only between the match's start and end
 * signals, while confirmations are counted even without the start signal.
 */
#include <gtest/gtest.h>

#include "battle/common/damage/GameEffects.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/RatingSignals.h"
#include "battle/consumables/HealConsumableController.h"
#include "battle/tests/consumables/ConsumableTestSupport.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::battle::consumables::testing {
namespace {

using matchnet::protocol::HealType;

class ConsumableServiceTest : public ConsumablesTest {
protected:
    // Unit 10 (local) with a first-aid kit (item 5, count `count`), half its health gone.
    ConsumableUnit& LocalWithKit(std::int32_t count = 2, float cooldown = 0.0f) {
        unit_ = std::make_unique<ConsumableUnit>(
            10, true,
            shared::protocol::Inventory::ItemList{ConsumableItem(
                5, "AIDKIT_SMALL_1", count,
                {Kit(25, 10, 2, HealType::None), Cooldown(cooldown), Group("Consumable/Heal/Kit")}, heal_)});
        // A kit is refused at full health, so 50 of the maximum 100 is taken away to let requests
        // through.
        unit_->health->HealthDamage = 50;
        Create(*unit_);
        return *unit_;
    }
    void Create(const ConsumableUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.unit));
    }

    // A second LocalWithKit in the same test replaces this unit and leaves references from the
    // first call dangling.
    std::unique_ptr<ConsumableUnit> unit_;
};

TEST_F(ConsumableServiceTest, RequestsCountOnlyWhileTheMatchRunsAndTheLinkIsUp) {
    LocalWithKit();
    auto spy = std::make_shared<SpyStrategy>();
    // The sender and logger are not cleared between calls, so a late send from an earlier stage
    // would also show up in the next check.
    auto quiet = [&] {
        Request(10, 5, spy);
        EXPECT_TRUE(sender_->sent().empty());
        EXPECT_TRUE(logger_->info.empty());
        EXPECT_EQ(spy->accepted + spy->declined, 0);
    };
    quiet();  // before the start
    Start();
    room_->fake.inRoom = false;
    quiet();  // disconnected
    room_->fake.inRoom = true;
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    quiet();  // after the end
}

TEST_F(ConsumableServiceTest, AnAllowedUseIsSentOnceAndAcceptedAFailedSendIsDeclined) {
    auto& u = LocalWithKit();
    Start();
    auto spy = std::make_shared<SpyStrategy>();
    Request(10, 5, spy);
    ASSERT_EQ(sender_->Of<matchnet::protocol::ActivateConsumableNetworkSignal>().size(), 1u);
    // Only the server's broadcast shows a use, on this client too.
    EXPECT_FALSE(sender_->sent()[0].localSendBack);
    EXPECT_EQ(spy->accepted, 1);
    EXPECT_TRUE(u.heal->MedkitPending);

    // A send that fails: the use is refused here and nothing stays pending.
    Confirm(10, 5, 1, 1, 1);
    // Health is marked as missing again so that the coming refusal can stem only from the failed
    // send.
    u.health->HealthDamage = 50;
    // TestSender now throws from the send, so the service has to catch that for Request to return
    // normally.
    sender_->fail = true;
    auto declined = std::make_shared<SpyStrategy>();
    Request(10, 5, declined);
    EXPECT_EQ(declined->declined, 1);
    EXPECT_FALSE(u.heal->MedkitPending);
    auto controller = std::dynamic_pointer_cast<HealConsumableController>(service_->ControllerOf(10, 5));
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->ActivationPending());
    EXPECT_FALSE(logger_->errors.empty());
}

TEST_F(ConsumableServiceTest, AUseNotConfirmedInTimeCountsAsRefused) {
    auto& u = LocalWithKit();
    Start();
    Request(10, 5);
    ASSERT_TRUE(u.heal->MedkitPending);
    Step(2.9f);
    EXPECT_TRUE(u.heal->MedkitPending);
    // With this step 3.1 s have passed without a confirmation, which places the limit between 2.9
    // and 3.1 s. The count stays as it was because no snapshot named the use.
    Step(0.2f);
    EXPECT_FALSE(u.heal->MedkitPending);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ConsumableServiceTest, InfiniteUsesPassTheLocalCheckOnlyInDeveloperModeAndStillCount) {
    // At a count of 0 the kit's own check refuses, so only the infinite flag can let a request
    // through.
    auto& u = LocalWithKit(0);
    Start();
    bus_->FireSignal(std::make_shared<matchnet::protocol::InfiniteConsSignal>());
    EXPECT_FALSE(service_->InfiniteCons());
    Request(10, 5);
    EXPECT_TRUE(sender_->sent().empty());

    // The mode is a static setting; the fixture's destructor switches it off again so that it does
    // not leak into the next test.
    backend::DeveloperMode::SetEnabled(true);
    bus_->FireSignal(std::make_shared<matchnet::protocol::InfiniteConsSignal>());
    ASSERT_TRUE(service_->InfiniteCons());
    Request(10, 5);
    EXPECT_EQ(sender_->sent().size(), 1u);
    EXPECT_TRUE(u.heal->MedkitPending);
    // Confirmations never pass infinite: the use counts.
    Confirm(10, 5, 7);
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_EQ(changes_[0].Amount, -1);
    EXPECT_FALSE(u.heal->MedkitPending);
}

TEST_F(ConsumableServiceTest, TheMatchsUsesReachTheSharedRulesOnceAtTheEnd) {
    LocalWithKit();
    std::vector<std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>> spent;
    bus_->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
        [&](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& s) { spent.push_back(s); },
        this);
    // Stamps 1, 1 and 2 make two different uses, which the single signal at the end reports as an
    // amount of -2.
    Confirm(10, 5, 1);
    Confirm(10, 5, 1);  // the same use repeated by every snapshot
    Confirm(10, 5, 2);
    bus_->FireSignal(EndGameRatingsSignal{});
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]->Id.ValueOr(std::string()), "AIDKIT_SMALL_1");
    EXPECT_EQ(spent[0]->Amount, -2);
}

TEST_F(ConsumableServiceTest, UnknownUnitsItemsAndDescriptorsAreSkipped) {
    // No consumables: logged; the signal's later subscribers still run.
    bool later = false;
    // The service subscribed earlier, in the fixture's constructor, so an exception escaping from
    // its handler would keep this one from running.
    bus_->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [&](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>&) {
            later = true;
        },
        this);
    ConsumableUnit bare(30, false, {});
    EXPECT_NO_THROW(Create(bare));
    EXPECT_TRUE(later);
    ASSERT_FALSE(logger_->errors.empty());
    EXPECT_EQ(logger_->errors.back(), "Unit 30 does not have any consumables in inventory!");
    EXPECT_EQ(service_->ControllerCount(), 0u);

    LocalWithKit();
    Start();
    // Item 99 is not in unit 10's inventory, and unit 40 of the broadcast below was not announced
    // at all.
    EXPECT_NO_THROW(Confirm(10, 99, 3));
    EXPECT_NO_THROW(Request(10, 99));
    EXPECT_NO_THROW(Broadcast(40, 5));
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(sender_->sent().empty());
}

// An activator naming a controller class that no table has.
class UnknownControllerActivator final : public matchnet::ConsumableGamePlayDataActivator {
    FOX_INLINE_CLASS(UnknownControllerActivator, "Tests.Consumables.UnknownControllerActivator",
                     matchnet::ConsumableGamePlayDataActivator)
public:
    matchnet::loadout::GamePlayKind Kind() const override { return matchnet::loadout::GamePlayKind::Heal; }
    // Controllers are looked up by this name, so a valid Kind alone is not enough to get one.
    std::string GamePlayControllerType() const override { return "NoSuchConsumableController"; }
};

TEST_F(ConsumableServiceTest, AnUnknownControllerNameMakesNothing) {
    auto* unknown = engine::ScriptableObject::CreateInstance<UnknownControllerActivator>();
    ConsumableUnit u(10, true, {ConsumableItem(5, "GRENADE_FRAG_1", 3, {}, unknown)});
    Create(u);
    EXPECT_EQ(service_->ControllerCount(), 0u);
    EXPECT_FALSE(logger_->errors.empty());
}

}  // namespace
}  // namespace fox::battle::consumables::testing
