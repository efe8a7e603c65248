/*
 * Runs a whole-clip reload, a shell-by-shell reload and a glow discharge over stepped frames. The
 * two reloads share the gun's ammunition, a blocker key that holds completion back while it is
 * active, and a completion counter. Each is entered, executed after every clock step and then
 * exited, and the tests check when rounds reach the clip and when completion is reported.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/weapons/ReloadLogic.h"
#include "battle/weapons/states/UnitStates.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::battle::weapons {
namespace {

class ReloadLogicTest : public core::testing::CoreEngineTest {
protected:
    ReloadLogicTest() {
        // The clip has room for 25 rounds but only 10 are free, so a first full reload is limited
        // by the free rounds: 5 + 10 = 15.
        gun_->Ammunition->ClipSize = 30;
        gun_->Ammunition->InClip = 5;
        gun_->Ammunition->FreeAmmo = 10;
    }
    // Runs whole frames of `delta` seconds through the logic.
    void Frames(IReloadLogic& logic, int count, double delta) {
        for (int i = 0; i < count; ++i) {
            step().Step(delta);
            logic.Execute();
        }
    }

    std::shared_ptr<shared::protocol::GunGamePlayData> gun_ =
        std::make_shared<shared::protocol::GunGamePlayData>();
    StateBlockerKeyPtr key_ = std::make_shared<StateBlockerKey>(true);
    int completed_ = 0;
};

TEST_F(ReloadLogicTest, AWholeReloadFillsTheClipFromTheFreeAmmunitionWhenDone) {
    ReloadLogic logic(key_, gun_, [this] { ++completed_; });
    logic.OnEnter();
    Frames(logic, 6, 0.25);
    EXPECT_EQ(completed_, 0);
    // Releasing the key stands for the end of the animation. Until then 1.5 s of frames completed
    // nothing.
    key_->IsActive = false;
    Frames(logic, 2, 0.25);
    EXPECT_EQ(completed_, 1);
    logic.OnExit();
    EXPECT_EQ(gun_->Ammunition->InClip, 15);
    EXPECT_EQ(gun_->Ammunition->FreeAmmo, 10);  // the server's to lower
    EXPECT_EQ(logic.Duration(), 0);

    // With more free rounds than room, only the room is filled.
    gun_->Ammunition->FreeAmmo = 100;
    // The clip now holds 15 of 30, so 15 of the 100 free rounds fit. The key is still released,
    // which lets a single short frame complete the reload.
    ReloadLogic again(key_, gun_, [] {});
    again.OnEnter();
    Frames(again, 1, 0.1);
    again.OnExit();
    EXPECT_EQ(gun_->Ammunition->InClip, 30);
}

TEST_F(ReloadLogicTest, AnAnimationThatNeverEndsStillCompletesAfterSixSeconds) {
    ReloadLogic logic(key_, gun_, [this] { ++completed_; });
    logic.OnEnter();
    Frames(logic, 23, 0.25);  // 5.75 s
    EXPECT_EQ(completed_, 0);
    Frames(logic, 1, 0.25);  // 6 s: the timeout is used up, the next frame completes
    EXPECT_EQ(completed_, 0);
    Frames(logic, 1, 0.25);
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(logic.IsCompleted());
}

TEST_F(ReloadLogicTest, AnInterruptedWholeReloadLeavesTheAmmunition) {
    ReloadLogic logic(key_, gun_, [this] { ++completed_; });
    logic.OnEnter();
    // Two seconds with the key still active is neither a finished animation nor the six-second
    // timeout, so leaving now counts as an interruption.
    Frames(logic, 8, 0.25);
    logic.OnExit();
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(gun_->Ammunition->InClip, 5);
}

TEST_F(ReloadLogicTest, APartialReloadAddsOneShellPerEventUntilTheClipIsFull) {
    auto behaviour = std::make_shared<PartReloadedBehaviour>();
    // With 5 rounds in a clip of 7, exactly two events fit and the third has to be refused.
    gun_->Ammunition->ClipSize = 7;
    PartialReloadLogic logic(
        key_, gun_, [this] { ++completed_; }, behaviour);
    logic.OnEnter();
    behaviour->OnStateEnter();
    behaviour->OnStateEnter();
    EXPECT_EQ(gun_->Ammunition->InClip, 7);
    behaviour->OnStateEnter();  // full: ignored
    EXPECT_EQ(gun_->Ammunition->InClip, 7);
    EXPECT_EQ(gun_->Ammunition->FreeAmmo, 10);
    Frames(logic, 2, 0.1);
    EXPECT_EQ(completed_, 0);
    // The full clip does not complete the reload by itself; it also waits for the key.
    key_->IsActive = false;
    Frames(logic, 2, 0.1);
    EXPECT_EQ(completed_, 1);
    logic.OnExit();
    EXPECT_EQ(gun_->Ammunition->InClip, 7);
}

TEST_F(ReloadLogicTest, TheGlowWaitsItsDelayThenDrainsToExactlyZero) {
    auto glow = std::make_shared<shared::protocol::GlowData>();
    glow->CurrentGlow = 100;
    glow->DropTime = [] { return 2.0f; };
    int exits = 0;
    DischargingState state(glow, 0.5f, [&exits] { ++exits; });
    state.OnEnter();
    // The callback runs on entry, before any glow has drained.
    EXPECT_EQ(exits, 1);
    // Two frames use up the 0.5 s delay. After that 100 drains over 2 s, or 12.5 per 0.25 s frame,
    // which gives 87.5.
    for (int i = 0; i < 2; ++i) {
        step().Step(0.25);
        state.Execute();
    }
    EXPECT_EQ(glow->CurrentGlow, 100);
    step().Step(0.25);
    state.Execute();
    EXPECT_FLOAT_EQ(glow->CurrentGlow, 87.5f);
    // Seven more frames would reach zero. The other three check that the value stops there and
    // does not go negative.
    for (int i = 0; i < 10; ++i) {
        step().Step(0.25);
        state.Execute();
    }
    EXPECT_EQ(glow->CurrentGlow, 0.0f);
}

}  // namespace
}  // namespace fox::battle::weapons
