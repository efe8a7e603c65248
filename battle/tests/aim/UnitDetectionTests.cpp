#include <gtest/gtest.h>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "engine/time/Time.h"

namespace fox::battle::aim::testing {
namespace {

using detection::SniperZoomEnableSignal;
using detection::SniperZoomState;
using detection::UnitDetectionContainer;
using detection::UnitDetectionContextService;

class UnitDetectionTest : public AimServicesTest {
protected:
    UnitDetectionTest() : AimServicesTest(4) { service_ = Load<UnitDetectionContextService>(); }

    // A wall of the level across the line of sight, `height` high, `distance` ahead of the origin.
    static void Wall(float distance, float height) {
        auto* wall = engine::GameObject::Create("Wall");
        wall->set_layer(engine::LayerMask::NameToLayer(core::gameplay::LayerUtils::BaseLayer));
        wall->transform()->set_position({0, height / 2, distance});
        wall->AddComponent<engine::BoxCollider>()->set_size({6, height, 0.2f});
    }
    // Enough frames for a batch of rays out, its results back and read on the next odd frame.
    void See() { Frames(5); }

    std::shared_ptr<UnitDetectionContextService> service_;
};

class WallTest : public UnitDetectionTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(WallTest, AWallOverTheFirstRayButNotTheSecondLeavesTheEnemyReachable) {
    // The first ray goes to the hips (0.9), the second to the chest (1.35), from the eyes (1.6): at 5
    // of 10 they pass at 1.25 and 1.475.
    const auto [height, inView] = GetParam();
    if (height > 0) Wall(5, height);
    AimUnit observer(0, 0, {0, 0, 0});
    AimUnit enemy(10, 1, {0, 0, 10}, 180);
    Create(observer);
    Create(enemy);
    Start();
    See();
    EXPECT_EQ(observer.detection->EnemiesInViewCount, inView);
    EXPECT_EQ(observer.detection->EnemiesAround.Value(), inView > 0);
    EXPECT_EQ(observer.detection->PlayersInView.at(1) != nullptr, inView > 0);
    if (inView == 0) return;
    EXPECT_NEAR(observer.detection->EnemyDistances[0], 10.0f, 0.6f);
    EXPECT_GT(observer.detection->EnemyDots[0], 0.9f);
    EXPECT_NEAR(observer.detection->EnemyDirections[0][2], 1.0f, 0.01f);
    // The aim runs level at 1.6: it crosses the enemy's plane 0.25 above the chest.
    EXPECT_NEAR(observer.detection->EnemyRotationDistances[0], 0.25f * 0.25f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTest,
                         ::testing::Values(std::pair{0.0f, 1}, std::pair{1.35f, 1}, std::pair{3.0f, 0}));

TEST_F(UnitDetectionTest, ReachableButFartherThanTheVisibilityDistanceIsNotInViewUntilTheSniperZoom) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    const auto& visibility = *settings_->GetSettings<detection::VisibilitySettings>();
    // Eye to eye, farther than the visibility distance, nearer than the sniper's.
    AimUnit enemy(10, 1, {0, 1.6f, (visibility.VisibilityDistance + visibility.SniperVisibilityDistance) / 2},
                  180);
    Create(player);
    Create(enemy);
    Start();
    See();
    EXPECT_EQ(player.detection->EnemiesInViewCount, 0);
    EXPECT_EQ(player.detection->PlayersInView.at(1), nullptr);

    bus_->FireSignal(SniperZoomEnableSignal{SniperZoomState::SniperZoom});
    EXPECT_FLOAT_EQ(service_->LocalPlayerController()->CurrentVisibilityDistance(),
                    visibility.SniperVisibilityDistance * visibility.SniperVisibilityDistance);
    See();
    EXPECT_EQ(player.detection->EnemiesInViewCount, 1);
    bus_->FireSignal(SniperZoomEnableSignal{SniperZoomState::Aim});
    EXPECT_FLOAT_EQ(service_->LocalPlayerController()->CurrentVisibilityDistance(),
                    visibility.AimVisibilityDistance * visibility.AimVisibilityDistance);
}

TEST_F(UnitDetectionTest, OfTwoEqualTargetsTheFirstIsFocusedAndTheFocusSticks) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    AimUnit first(10, 1, {-0.8f, 0, 10}, 180);
    AimUnit second(20, 1, {0.8f, 0, 10}, 180);
    Create(player);
    Create(first);
    Create(second);
    Start();
    See();
    ASSERT_EQ(player.detection->EnemiesInViewCount, 2);
    auto focused = std::dynamic_pointer_cast<UnitDetectionContainer>(player.detection->FocusedTarget);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->AimDataGroup()->IdData->Id, 10);
    EXPECT_TRUE(first.ui->HPBarVisible);
    EXPECT_FALSE(second.ui->HPBarVisible);

    // The second is now a little better placed, but not by the sticky factor.
    second.root->transform()->set_position({0.6f, 0, 10});
    See();
    focused = std::dynamic_pointer_cast<UnitDetectionContainer>(player.detection->FocusedTarget);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->AimDataGroup()->IdData->Id, 10);

    // Straight ahead it wins.
    second.root->transform()->set_position({0, 0, 10});
    first.root->transform()->set_position({-1.5f, 0, 10});
    See();
    focused = std::dynamic_pointer_cast<UnitDetectionContainer>(player.detection->FocusedTarget);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->AimDataGroup()->IdData->Id, 20);
    EXPECT_FALSE(first.ui->HPBarVisible);
    EXPECT_TRUE(second.ui->HPBarVisible);
}

TEST_F(UnitDetectionTest, AnAllyIsNeverFocusedButItsBarIsHidden) {
    AimUnit player(0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User);
    AimUnit ally(10, 0, {0, 0, 6}, 180);
    AimUnit enemy(20, 1, {1.2f, 0, 12}, 180);
    ally.ui->HPBarVisible = true;
    Create(player);
    Create(ally);
    Create(enemy);
    Start();
    See();
    EXPECT_NE(player.detection->PlayersInView.at(1), nullptr);  // seen, not an enemy
    EXPECT_EQ(player.detection->EnemiesInViewCount, 1);
    auto focused = std::dynamic_pointer_cast<UnitDetectionContainer>(player.detection->FocusedTarget);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->AimDataGroup()->IdData->Id, 20);
    EXPECT_FALSE(ally.ui->HPBarVisible);
    EXPECT_TRUE(enemy.ui->HPBarVisible);
}

TEST_F(UnitDetectionTest, RaysGoOutOnOddFramesOneBatchAtATime) {
    AimUnit observer(0, 0, {0, 0, 0});
    AimUnit enemy(10, 1, {0, 0, 10}, 180, false, shared::protocol::DriverType::User,
                  false);  // simulated elsewhere
    Create(observer);
    Create(enemy);
    Start();
    Frames(1);
    if (engine::Time::frameCount() % 2 == 0) Frames(1);
    ASSERT_EQ(engine::Time::frameCount() % 2, 1);
    // The frame's batch has run: a tick on this odd frame queues once, a second tick waits for it.
    auto* controller = service_->ControllerOf(0);
    EXPECT_FALSE(controller->AwaitingRayCast());
    const auto before = RayCastJobUtils::QueuedRequests();
    service_->Tick();
    EXPECT_TRUE(controller->AwaitingRayCast());
    service_->Tick();
    EXPECT_EQ(RayCastJobUtils::QueuedRequests(), before + 1);
    Frames(1);  // an even frame: the batch runs, nothing new goes out
    EXPECT_FALSE(controller->AwaitingRayCast());
    EXPECT_EQ(RayCastJobUtils::QueuedRequests(), 0u);
    EXPECT_EQ(controller->ReachableCount(), 1);
}

TEST_F(UnitDetectionTest, BehindTheObserverOrAfterItsDeathNothingIsSeen) {
    AimUnit observer(0, 0, {0, 0, 0});
    AimUnit behind(10, 1, {0, 0, -10}, 0);
    AimUnit ahead(20, 1, {0, 0, 10}, 180);
    Create(observer);
    Create(behind);
    Create(ahead);
    Start();
    See();
    EXPECT_EQ(observer.detection->EnemiesInViewCount, 1);
    EXPECT_EQ(observer.detection->PlayersInView.at(1), nullptr);
    observer.death->IsDead = true;
    bus_->FireSignal(
        DeathLocalSignal{observer.unit->GetData<shared::protocol::IdIntData>(), nullptr, nullptr});
    EXPECT_EQ(observer.detection->EnemiesInViewCount, 0);
    EXPECT_FALSE(observer.detection->EnemiesAround.Value());
    EXPECT_EQ(observer.detection->PlayersInView.at(2), nullptr);
    // A dead body neither hides what is behind it nor holds its ragdoll.
    EXPECT_FALSE(observer.root->GetComponent<engine::Collider>()->enabled());
    bus_->FireSignal(LiveLocalSignal{observer.unit->GetData<shared::protocol::IdIntData>()});
    EXPECT_TRUE(observer.root->GetComponent<engine::Collider>()->enabled());
}

TEST_F(UnitDetectionTest, AUnitBuiltAfterTheStartIsSeenAndSees) {
    AimUnit observer(0, 0, {0, 0, 0});
    Create(observer);
    Start();
    AimUnit late(10, 1, {0, 0, 10}, 180);
    Create(late);
    See();
    EXPECT_EQ(observer.detection->EnemiesInViewCount, 1);
    EXPECT_EQ(late.detection->EnemiesInViewCount, 1);
}

}  // namespace
}  // namespace fox::battle::aim::testing
