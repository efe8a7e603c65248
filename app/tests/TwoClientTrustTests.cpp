#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/TwoClientMatch.h"
#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "peers/room/match/MatchHostPlugin.h"

// What the match host decides that a phone used to: a kit's heal, a blow's kill. Both clients end up
// showing the host's figures.
namespace fox::app::testing {
namespace {

using HostRulesTest = TwoClientMatchTest;

TEST_P(HostRulesTest, AKitHealsOnTheHostAndBothClientsShowItsHealthAfterward) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit, b = watches_[1].localUnit;
    const float full = HealthOn(0, a);
    ASSERT_GT(full, 0.0f);
    const std::int32_t kit = ItemOf(0, a, "AIDKIT_SMALL");
    ASSERT_GE(kit, 0);

    // B's shots until A has lost a good part of its health, then nobody fires.
    StageDuel(b);
    ASSERT_TRUE(RunUntil([&] { return HealthOn(0, a) < full - 20.0f && HealthOn(1, a) < full - 20.0f; }, 20))
        << progress_;
    StageDuel(-1);
    RunFor(1.0);
    ASSERT_FALSE(DeadOn(0, a));
    const float hurt = HealthOn(0, a);
    RequestUse(0, a, kit);
    ASSERT_TRUE(RunUntil([&] { return watches_[0].uses.size() == 1 && watches_[1].uses.size() == 1; }, 5))
        << progress_;
    // The kit's heal has run out on the phones, and the snapshots say what the host holds.
    RunFor(8.0);
    EXPECT_GT(HealthOn(0, a), hurt);
    EXPECT_FLOAT_EQ(HealthOn(0, a), HealthOn(1, a));
    if (!Enet()) {
        const auto* health = run_->host()->Health(a);
        ASSERT_NE(health, nullptr);
        EXPECT_GT(health->HealAmount, 0.0f);
        EXPECT_FLOAT_EQ(health->CurrentHealth(), HealthOn(0, a));
    }
}

TEST_P(HostRulesTest, AKnifeKillsOnTheHostAndBothClientsSeeTheDeath) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << progress_;
    const std::int32_t a = watches_[0].localUnit, b = watches_[1].localUnit;
    // Within a knife's reach of each other; B's spawn protection runs out.
    StageDuel(-1, 1.2f);
    RunFor(4.0);
    auto attacker = Unit(0, a);
    auto victim = Unit(0, b);
    ASSERT_TRUE(attacker && attacker->IdData && victim && victim->RootTransform());
    // A strikes as its player would, with B in its sights (its bot driver picks no knife target), a
    // blow at a time, until the host kills B.
    auto strike = [&] {
        run_->Activate(0);
        battle::weapons::MeleeTargetData target;
        target.Direction = engine::Vector3(1, 0, 0);
        target.Go = engine::Ref<engine::GameObject>(victim->RootTransform()->gameObject());
        auto aim = std::make_shared<battle::weapons::MeleeTarget>();
        aim->Set(target);
        watches_[0].bus->FireSignal(
            std::make_shared<battle::weapons::MeleeTargetChangedSignal>(aim, attacker->IdData));
        watches_[0].bus->FireSignal(
            std::make_shared<matchnet::protocol::MeleeAttackInputSignal>(attacker->IdData));
        run_->Activate(0);
    };
    double last = -10.0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A blow's swing is under a second.
            if (const double now = run_->clock().MonotonicSeconds(); now - last >= 1.0) {
                strike();
                last = now;
            }
            return watches_[0].Count("death", b) > 0 && watches_[1].Count("death", b) > 0;
        },
        20))
        << Logs();
    StageDuel(-1);
    EXPECT_TRUE(DeadOn(0, b));
    EXPECT_TRUE(DeadOn(1, b));
    if (!Enet()) {
        EXPECT_EQ(run_->host()->StatisticsOf(a).kills, 1);
        EXPECT_EQ(run_->host()->StatisticsOf(b).deaths, 1);
        const auto* health = run_->host()->Health(b);
        ASSERT_TRUE(health && health->Dead && health->LastDamageEquipmentIdData);
        EXPECT_EQ(health->LastDamageEquipmentIdData->Id, ItemOf(0, a, "KNIFE_FANG"));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HostRulesTest, ::testing::Values(false, true), RoomName);

}  // namespace
}  // namespace fox::app::testing
