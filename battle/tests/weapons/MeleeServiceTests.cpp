/*
 * Covers melee from choosing a target to the signals sent for a blow. The first fixture loads the
 * context service with a recording sender, fires local melee signals on the bus and inspects what
 * is sent. The second places units around a player at the origin and asks the aim controller for
 * its choice, directly or through its timed updates. The last test feeds such target changes to
 * the activation controller and records the button states it publishes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/common/signals/MeleeSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/MeleeAimController.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/melee/MeleeActivationController.h"
#include "battle/weapons/melee/MeleeContextService.h"
#include "battle/weapons/melee/MeleeController.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {
namespace {

// An empty receiver stands for a blow that struck something without an id: the hit data is there
// but ReceiverId stays null. The damage is 40 in both cases, so only the receiver can decide
// whether it is applied.
std::shared_ptr<AttackData> Blow(std::optional<std::int32_t> receiver) {
    auto a = std::make_shared<AttackData>();
    a->HitData = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{0, 0, 1}, std::vector<float>{0, 0, -1}, std::uint8_t{2}, receiver);
    if (receiver) a->ReceiverId = std::make_shared<shared::protocol::IdIntData>(*receiver);
    a->Damage = 40;
    return a;
}

class MeleeServiceTest : public battle::testing::BattleServicesTest {
protected:
    // The sender and the logger are registered first, because the service is created from this
    // same container.
    MeleeServiceTest() {
        RegisterUnitDataGroups();
        room_->fake.inRoom = true;
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        container().RegisterInstance<core::ILogger>(logger_);
        service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MeleeContextService>(
            container());
    }
    // Goes through the bus rather than calling the service, so its subscription is tested too. The
    // attacker has id 0 and the weapon id 9.
    void Blows(std::vector<std::shared_ptr<AttackData>> records) {
        bus_->FireSignal(
            std::make_shared<MeleeLocalSignal>(std::make_shared<shared::protocol::IdIntData>(0),
                                               std::make_shared<AttackDataList>(std::move(records)),
                                               std::make_shared<shared::protocol::EquipmentIdData>(9)));
    }

    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<weapons::testing::RecordingLogger> logger_ =
        std::make_shared<weapons::testing::RecordingLogger>();
    std::shared_ptr<MeleeContextService> service_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(MeleeServiceTest, AUnitGetsTheActivationThenTheStrikeController) {
    Create(battle::testing::TestUnit(10, 100, 0));
    const auto* controllers = service_->ControllersProcessor->ControllersOf(10);
    ASSERT_NE(controllers, nullptr);
    // An assert, since the lines below index both entries. Their order matters as well: activation
    // comes before the strike.
    ASSERT_EQ(controllers->size(), 2u);
    EXPECT_NE(dynamic_cast<MeleeActivationController*>((*controllers)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<MeleeController*>((*controllers)[1].get()), nullptr);
}

TEST_F(MeleeServiceTest, ABlowSendsAllItsHitsAndTheDamageOfThoseWithAReceiver) {
    Blows({Blow(10), Blow(std::nullopt)});
    // The melee signal goes first and carries both hits. The damage signal follows with the one
    // record that has a receiver.
    ASSERT_EQ(sender_->sent.size(), 2u);
    auto melee = std::dynamic_pointer_cast<matchnet::protocol::MeleeNetworkSignal>(sender_->sent[0].signal);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->HitData->size(), 2u);
    auto damage = std::dynamic_pointer_cast<matchnet::protocol::ApplyDamageSignal>(sender_->sent[1].signal);
    ASSERT_NE(damage, nullptr);
    ASSERT_EQ(damage->DamageDatas->size(), 1u);
    EXPECT_EQ((*damage->DamageDatas)[0]->Receiver->Id, 10);
    EXPECT_EQ(damage->EquipmentIdData->Id, 9);
    // Both signals must be sent reliably and also come back to the sending client.
    for (const auto& s : sender_->sent) EXPECT_TRUE(s.reliable && s.localSendBack);

    sender_->sent.clear();
    // With no receiver there is no damage signal, but the blow itself is still announced.
    Blows({Blow(std::nullopt)});
    ASSERT_EQ(sender_->sent.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<matchnet::protocol::MeleeNetworkSignal>(sender_->sent[0].signal),
              nullptr);
}

// The player at the origin looking along +z; melee reach 3, angle 45.
class MeleeAimTest : public core::testing::CoreEngineTest {
protected:
    // The layers are applied first because a test looks one up by name. The player is the first
    // unit made, so it gets id 0 and team 0, and the camera host hangs on its root without an
    // offset, sharing its position and view direction.
    MeleeAimTest() {
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        settings_->_MinDistance = 3;
        settings_->_minAngle = 45;
        player_ = Unit("Player", {0, 0, 0}, 0);
        auto* host = engine::GameObject::Create("CameraHost");
        host->AddComponent<CameraHostView>();
        host->transform()->SetParent(Root(*player_)->transform(), false);
        links_ += bus_->SubscribeScoped<MeleeTargetChangedSignal>(
            [this](const std::shared_ptr<MeleeTargetChangedSignal>& s) {
                // The object is read when the signal arrives, so the list keeps what was announced
                // at that moment.
                targets_.push_back(s->Target->Go.get());
            },
            this);
    }

    // Builds the data the aim controller reads for one unit: alive, driven by a user, and on the
    // given team. Ids count up with the units already made, so no two in a test are equal.
    std::shared_ptr<matchnet::protocol::AimDataGroup> Unit(const char* name, engine::Vector3 at,
                                                           std::uint8_t team) {
        auto* root = engine::GameObject::Create(name);
        root->transform()->set_position(at);
        auto g = std::make_shared<matchnet::protocol::AimDataGroup>();
        g->IdData = std::make_shared<shared::protocol::IdIntData>(static_cast<std::int32_t>(groups_.size()));
        g->ViewData = std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root));
        g->DeathData = std::make_shared<shared::protocol::DeathData>(false);
        g->TeamData = std::make_shared<shared::protocol::TeamData>(
            team, shared::protocol::Provider<bool()>([] { return true; }));
        g->DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
        g->CurrentClientData = std::make_shared<shared::protocol::CurrentClientData>(true);
        groups_.push_back(g);
        return g;
    }
    static engine::GameObject* Root(const matchnet::protocol::AimDataGroup& g) {
        return g.ViewData->CastView<UnitViewData>()->Root.get();
    }
    // The candidates are fixed at creation, so each test decides exactly who takes part in the
    // search. The controller shares the fixture's bus, which is how its announcements reach
    // targets_.
    std::shared_ptr<MeleeAimController> Controller(
        std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>> targets) {
        return std::make_shared<MeleeAimController>(
            player_,
            std::make_shared<const std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>>(
                std::move(targets)),
            bus_, settings_, nullptr);
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<MeleeSettings> settings_ = std::make_shared<MeleeSettings>();
    std::shared_ptr<matchnet::protocol::AimDataGroup> player_;
    std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>> groups_;
    std::vector<engine::GameObject*> targets_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(MeleeAimTest, AWallHidesItsEnemyAndEverythingFartherInTheSameSearch) {
    auto hidden = Unit("Hidden", {0, 0, 2}, 1);
    // In reach and angle by itself: the distance is 2.5 and the angle about 37 degrees.
    auto farther = Unit("Farther", {1.5f, 0, 2}, 1);
    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position({0, 0, 1});
    wall->set_layer(engine::LayerMask::NameToLayer("Base"));
    // Covers x from -0.5 to 0.5 at z = 1. The line to the hidden enemy runs through the middle,
    // while the line to the farther one passes at x = 0.75 and is clear.
    wall->AddComponent<engine::BoxCollider>()->set_size({1, 2, 0.1f});
    // Run before the search so that the physics scene knows the wall at its place.
    step().Step();

    auto both = Controller({hidden, farther});
    // The blocked enemy at distance 2 ends the search, so the visible one at 2.5 is not chosen
    // either.
    EXPECT_FALSE(both->Choose().Go);
    // Without the blocked candidate the same enemy is found, which proves that the wall doesn't
    // hide it.
    auto alone = Controller({farther});
    EXPECT_EQ(alone->Choose().Go.get(), Root(*farther));
}

TEST_F(MeleeAimTest, TheNearestInReachAndAngleIsChosenAndDroppedWhenDead) {
    auto ally = Unit("Ally", {0, 0, 1}, 0);
    auto behind = Unit("Behind", {0, 0, -1}, 1);
    auto far = Unit("Far", {0, 0, 3.5f}, 1);
    auto enemy = Unit("Enemy", {0.5f, 0, 2}, 1);
    // Three of the four drop out, each for a different reason: the ally shares team 0, the second
    // is at 180 degrees, the third is 3.5 away with a reach of 3. The enemy is about 2.06 away at
    // 14 degrees.
    auto c = Controller({ally, behind, far, enemy});
    const MeleeTargetData choice = c->Choose();
    EXPECT_EQ(choice.Go.get(), Root(*enemy));
    // The direction has length 1; it is not the offset of 2.06 to the target.
    EXPECT_NEAR(choice.Direction.magnitude(), 1, 1e-5f);
    // The same controller sees the death at its next search. Nobody else qualifies, so the choice
    // is empty.
    enemy->DeathData->IsDead = true;
    EXPECT_FALSE(c->Choose().Go);
}

TEST_F(MeleeAimTest, TheChoiceIsAnnouncedEveryTenthOfASecondAndNeverForABot) {
    auto enemy = Unit("Enemy", {0, 0, 2}, 1);
    auto c = Controller({enemy});
    // Five steps of 0.05 make 0.25 seconds, enough for two announcements a tenth apart. The clock
    // moves before each update, and the unchanged target is announced both times.
    for (int i = 0; i < 5; ++i) {
        step().Step(0.05);
        c->UpdateController();
    }
    ASSERT_EQ(targets_.size(), 2u);
    EXPECT_EQ(targets_[0], Root(*enemy));
    EXPECT_TRUE(c->CurrentTarget()->HasTarget());

    targets_.clear();
    // The driver type is switched on the live group, and the same controller falls silent although
    // the enemy still stands in reach.
    player_->DriverData->DriverType = shared::protocol::DriverType::Bot;
    for (int i = 0; i < 5; ++i) {
        step().Step(0.05);
        c->UpdateController();
    }
    EXPECT_TRUE(targets_.empty());
}

TEST_F(MeleeAimTest, TheMeleeButtonFollowsTheTargetOfALocalPlayer) {
    auto group = std::make_shared<MeleeDataGroup>();
    group->IdData = std::make_shared<shared::protocol::IdIntData>(0);
    // The provider answers true, which makes this unit the local player.
    group->LocalData = std::make_shared<shared::protocol::LocalData>(
        shared::protocol::Provider<bool()>([] { return true; }));
    group->DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
    MeleeActivationController activation(group, nullptr, bus_);
    std::vector<bool> active;
    links_ += bus_->SubscribeScoped<MeleeActiveSignal>(
        [&](const MeleeActiveSignal& s) { active.push_back(s.Active); }, this);
    // A target without an object means nobody is in reach, so the first signal turns the button
    // off.
    auto target = std::make_shared<MeleeTarget>();
    activation.OnMeleeTargetChanged(std::make_shared<MeleeTargetChangedSignal>(target, group->IdData));
    // Any existing object will do here: the button depends on whether there is a target, not on
    // who it is.
    target->Go = engine::Ref<engine::GameObject>(Root(*player_));
    activation.OnMeleeTargetChanged(std::make_shared<MeleeTargetChangedSignal>(target, group->IdData));
    group->DriverData->DriverType = shared::protocol::DriverType::Bot;
    activation.OnMeleeTargetChanged(std::make_shared<MeleeTargetChangedSignal>(target, group->IdData));
    // Two entries for three calls: for a bot nothing is published, not even false.
    EXPECT_EQ(active, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace fox::battle::weapons
