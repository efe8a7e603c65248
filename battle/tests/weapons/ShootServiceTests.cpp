/*
 * Checks what ShootContextService does with shots and developer commands once units exist: which
 * network messages it sends, in what order, and which signals it raises. Tests fire signals on the
 * bus with records made by hand, so no ray is cast, and a recording sender keeps whatever would go
 * out to the match. The service is loaded before the units are created. Developer mode is a global
 * switch, so the fixture turns it off again when a test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "battle/weapons/shoot/ShootAnalyticsSignal.h"
#include "battle/weapons/shoot/ShootContextService.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "engine/input/InputState.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {
namespace {

// A record as a shot that struck a unit would leave it. The receiver's id appears twice, in the
// hit data and as ReceiverId, and both must name the same unit.
std::shared_ptr<AttackData> Hit(std::int32_t receiver, float damage) {
    auto a = std::make_shared<AttackData>();
    a->HitData = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{1, 2, 3}, std::vector<float>{0, 0, -1}, std::uint8_t{1}, receiver);
    a->ReceiverId = std::make_shared<shared::protocol::IdIntData>(receiver);
    a->Damage = damage;
    return a;
}

// ReceiverId stays null, which marks the record as a miss, and the point lies 500 ahead with a
// zero normal.
std::shared_ptr<AttackData> Miss() {
    auto a = std::make_shared<AttackData>();
    a->HitData = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{0, 0, 500}, std::vector<float>{0, 0, 0}, std::uint8_t{0}, std::nullopt);
    return a;
}

class ShootServiceTest : public battle::testing::BattleServicesTest {
protected:
    ShootServiceTest() {
        RegisterShootDataGroups();
        room_->fake.inRoom = true;
        // The sender has to be in the container before the service is loaded, so that the service
        // gets this one and its messages can be read from sent.
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ShootContextService>(
            container());
        links_ += bus_->SubscribeScoped<ShootAnalyticsSignal>(
            [this](const std::shared_ptr<ShootAnalyticsSignal>& s) { analytics_.push_back(s); }, this);
        links_ += bus_->SubscribeScoped<PrintDevConsoleSignal>(
            [this](const std::shared_ptr<PrintDevConsoleSignal>& s) { console_.push_back(s->Data); }, this);
        Create(player_);
        Create(bot_);
        Create(enemy_);
    }
    // The links go first, so the recorders are no longer called during the rest of the teardown.
    // Without the reset of the mode, a test that enabled it would change the result of the tests
    // run after it.
    ~ShootServiceTest() override {
        links_.Reset();
        backend::DeveloperMode::SetEnabled(false);
    }

    // Stands in for a controller's shot: fires the signal directly with the given source and
    // equipment id 5, the id that the damage message must carry on.
    void Shot(std::int32_t source, AttackDataList records) {
        bus_->FireSignal(
            std::make_shared<ShootLocalSignal>(std::make_shared<shared::protocol::IdIntData>(source),
                                               std::make_shared<AttackDataList>(std::move(records)),
                                               std::make_shared<shared::protocol::EquipmentIdData>(5)));
    }

    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<ShootContextService> service_;
    battle::testing::TestUnit player_{0, 100, 0, true, 0};
    battle::testing::TestUnit bot_{1, 100, 0, false, 0};
    battle::testing::TestUnit enemy_{10, 100, 0, false, 1};
    std::vector<std::shared_ptr<ShootAnalyticsSignal>> analytics_;
    std::vector<std::string> console_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// Ids 0 and 10 belong to created units. No unit has id 20, and asking for it gives null, not an
// error.
TEST_F(ShootServiceTest, EveryCreatedUnitGetsAController) {
    EXPECT_NE(service_->ControllerOf(0), nullptr);
    EXPECT_NE(service_->ControllerOf(10), nullptr);
    EXPECT_EQ(service_->ControllerOf(20), nullptr);
}

// Both misses still travel in the shot message, so others can show them, but there is no damage
// message and no analytics.
TEST_F(ShootServiceTest, AShotOfMissesSendsOnlyTheShot) {
    Shot(0, {Miss(), Miss()});
    ASSERT_EQ(sender_->sent.size(), 1u);
    auto shot = std::dynamic_pointer_cast<matchnet::protocol::ShootNetworkSignal>(sender_->sent[0].signal);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->sourceId->Id, 0);
    EXPECT_EQ(shot->HitData->size(), 2u);
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_TRUE(sender_->sent[0].localSendBack);
    EXPECT_TRUE(analytics_.empty());
}

// Of three records two are hits, so the shot goes out first and then one damage message with 2
// entries; the miss in between is left out. The bot's shot adds another two messages, making 4,
// but the analytics count stays at 1.
TEST_F(ShootServiceTest, HitsGoAsOneDamageSignalAfterTheShotWithAnalyticsForThePlayerOnly) {
    Shot(0, {Hit(10, 12), Miss(), Hit(1, 3)});
    ASSERT_EQ(sender_->sent.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<matchnet::protocol::ShootNetworkSignal>(sender_->sent[0].signal),
              nullptr);
    auto damage = std::dynamic_pointer_cast<matchnet::protocol::ApplyDamageSignal>(sender_->sent[1].signal);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->DamageDatas->size(), 2u);
    EXPECT_EQ(damage->DamageAuthor->Id, 0);
    EXPECT_EQ(damage->EquipmentIdData->Id, 5);
    EXPECT_TRUE(sender_->sent[1].reliable && sender_->sent[1].localSendBack);
    ASSERT_EQ(analytics_.size(), 1u);
    EXPECT_EQ(analytics_[0]->DamageDatas->size(), 2u);

    Shot(1, {Hit(10, 12)});  // the bot's shot
    EXPECT_EQ(sender_->sent.size(), 4u);
    EXPECT_EQ(analytics_.size(), 1u);
}

// The end of the game is remembered: a shot with a hit, which would otherwise send two messages,
// now sends none.
TEST_F(ShootServiceTest, NothingIsSentOrRequestedAfterTheEnd) {
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    Shot(0, {Hit(10, 12)});
    EXPECT_TRUE(sender_->sent.empty());
    EXPECT_TRUE(service_->GameEnded());
}

// The signal's arguments are source, receiver and amount. With the mode off the request is
// dropped; with it on, the source becomes both author and source of one simple hit of 50, with
// equipment id 0.
TEST_F(ShootServiceTest, DeveloperDamageOnlyInDeveloperModeAndOnlyBetweenKnownUnits) {
    bus_->FireSignal(std::make_shared<DevApplyDamageSignal>(1, 0, 50));
    EXPECT_TRUE(sender_->sent.empty());

    backend::DeveloperMode::SetEnabled(true);
    bus_->FireSignal(std::make_shared<DevApplyDamageSignal>(1, 0, 50));
    ASSERT_EQ(sender_->sent.size(), 1u);
    auto damage = std::dynamic_pointer_cast<matchnet::protocol::ApplyDamageSignal>(sender_->sent[0].signal);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->DamageAuthor->Id, 1);
    EXPECT_EQ(damage->DamageSource->Id, 1);
    EXPECT_EQ(damage->EquipmentIdData->Id, 0);
    const auto& record = *(*damage->DamageDatas)[0];
    EXPECT_EQ(record.Receiver->Id, 0);
    EXPECT_EQ(record.Amount, 50);
    EXPECT_EQ(record.ArmorMod, 1);
    EXPECT_EQ(record.DamageResultType, shared::protocol::DamageResultType::SimpleHit);

    // The first request has an unknown source and the second an unknown receiver. Each prints the
    // id it couldn't find, and the count of sent messages stays at 1.
    bus_->FireSignal(std::make_shared<DevApplyDamageSignal>(7, 0, 50));
    bus_->FireSignal(std::make_shared<DevApplyDamageSignal>(1, 8, 50));
    EXPECT_EQ(console_,
              (std::vector<std::string>{"Don't have character with id 7", "Don't have character with id 8"}));
    EXPECT_EQ(sender_->sent.size(), 1u);
}

TEST_F(ShootServiceTest, TheDeveloperKeyHurtsTheFirstPlayerFromARandomBotInDeveloperModeOnly) {
    std::vector<std::shared_ptr<DevApplyDamageSignal>> asked;
    links_ += bus_->SubscribeScoped<DevApplyDamageSignal>(
        [&asked](const std::shared_ptr<DevApplyDamageSignal>& s) { asked.push_back(s); }, this);
    // Marks units 1 and 10 as bots, which makes them the two candidates to deal the damage. Unit 0
    // is left as it is and is the one that gets hurt.
    bot_.unit->GetData<shared::protocol::DriverData>()->DriverType = shared::protocol::DriverType::Bot;
    enemy_.unit->GetData<shared::protocol::DriverData>()->DriverType = shared::protocol::DriverType::Bot;
    struct Scripted final : ShotRandom {
        float value = 0;
        float Next() override { return value; }
    };
    auto random = std::make_shared<Scripted>();
    service_->Random = random;
    // One full press and release, with an engine step before each tick so that the tick sees the
    // new key state. Two ticks per press let the test catch a key that counts more than once.
    auto pressK = [this] {
        engine::InputState::Of(engine()).PressKey(engine::KeyCode::K);
        step().Step(0.02f);
        service_->Tick(0.02f);
        engine::InputState::Of(engine()).ReleaseKey(engine::KeyCode::K);
        step().Step(0.02f);
        service_->Tick(0.02f);  // held or released, the key counts once
    };
    // Developer mode is still off. This press must be lost, not saved up, since the two presses
    // below have to give exactly two requests.
    pressK();
    EXPECT_TRUE(asked.empty());

    backend::DeveloperMode::SetEnabled(true);
    pressK();
    // The value picks among two bots: 0 took the first, unit 1, and 0.99 * 2 = 1.98 falls on the
    // second, unit 10. A value near 1 also shows that the choice stays within the list.
    random->value = 0.99f;
    pressK();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]->DamageSourceId, 1);
    EXPECT_EQ(asked[1]->DamageSourceId, 10);
    for (const auto& s : asked) {
        EXPECT_EQ(s->DamageReceiverId, 0);
        EXPECT_EQ(s->DamageAmount, 50);
    }
    EXPECT_EQ(sender_->sent.size(), 2u);  // each became the server's damage
}

}  // namespace
}  // namespace fox::battle::weapons
