/*
 * Checks the aim assist by driving its controller directly, without loading the aim service. The
 * fixture sets round coefficients, a player at the origin and an enemy ahead of it to the right. A
 * test writes the input into the player's look record, sets a focused target where it needs one,
 * calls the controller once per simulated frame and reads the changed input, the assist shares and
 * the dynamic processor's memories. Some tests switch the static processor off to watch the
 * dynamic one alone.
 */
#include <gtest/gtest.h>

#include "battle/aim/assist/AimAssistController.h"
#include "battle/common/detection/UnitDetectionContainer.h"
#include "battle/tests/aim/AimTestSupport.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::aim::testing {
namespace {

class AimAssistTest : public AimServicesTest {
protected:
    // Round values let the expected figures be worked out by hand: the idle follow strength, for
    // one, is 0.5 * 0.4 = 0.2. The assist holds this same settings object, so a test may change a
    // field later.
    AimAssistTest() {
        settings_->DynamicAssistForce = 0.5f;
        settings_->DynamicAssistIdleCoeff = 0.4f;
        settings_->DynamicAssistStartGlowCoeff = 0.2f;
        settings_->DynamicAssistFullGlowCoeff = 1.0f;
        settings_->StaticAssistForce = 1.0f;
        settings_->StaticAssistMaxDelta = 0.5f;
        settings_->StaticAssistResistCoeff = 0.5f;
    }

    std::shared_ptr<matchnet::protocol::AimDataGroup> Group(const AimUnit& u) {
        return matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::AimDataGroup>(
            *u.unit);
    }
    // Takes the user settings object the fixture keeps, so a value set in the middle of a test
    // reaches a controller that already exists.
    std::shared_ptr<AimAssistController> Assist(const AimUnit& u) {
        return std::make_shared<AimAssistController>(Group(u), settings_, nullptr, userSettings_);
    }
    // No detection service runs in these tests, so the container is refreshed by hand before it is
    // set as the focus.
    std::shared_ptr<detection::UnitDetectionContainer> Target(const AimUnit& u) {
        auto container = std::make_shared<detection::UnitDetectionContainer>(Group(u));
        container->Refresh();
        return container;
    }
    // Writes the record straight away, past the touch source. The controller changes these fields
    // in place, so a test sets them again before each update.
    void Input(float x, float y) {
        player_.look->XInput = x;
        player_.look->YInput = y;
    }

    std::shared_ptr<AimAssistSettings> settings_ = std::make_shared<AimAssistSettings>();
    AimUnit player_{0, 0, {0, 0, 0}, 0, true, shared::protocol::DriverType::User};
    // Stands 2 to the right and 10 ahead, about 11.3 degrees off the player's view, and is turned
    // by 180 degrees to face back. A positive X input therefore moves the aim towards it.
    AimUnit enemy_{10, 1, {2, 0, 10}, 180};
};

TEST_F(AimAssistTest, WithoutAFocusedTargetTheInputPassesAndTheSharesAreZero) {
    auto assist = Assist(player_);
    Input(1.5f, -0.5f);
    // A leftover share from an earlier frame; without a target the update has to clear it to zero
    // rather than leave it.
    player_.look->XAssistInput = 7;
    assist->UpdateController();
    EXPECT_FLOAT_EQ(player_.look->XInput, 1.5f);
    EXPECT_FLOAT_EQ(player_.look->YInput, -0.5f);
    EXPECT_FLOAT_EQ(player_.look->XAssistInput, 0.0f);
    EXPECT_FLOAT_EQ(player_.look->YAssistInput, 0.0f);
}

TEST_F(AimAssistTest, TheStaticProcessorSpeedsTheAimTowardsTheTargetAndResistsAway) {
    StaticAimAssistProcessor processor(Group(player_), settings_);
    // Both inputs have the sign of their delta, so they point towards the target, yet they come
    // back unchanged because they are tiny.
    EXPECT_FLOAT_EQ(processor.Scale(0.0005f, 10), 0.0005f);
    EXPECT_FLOAT_EQ(processor.Scale(-0.0009f, -10), -0.0009f);
    const float towards = processor.Scale(1, 10);
    EXPECT_GT(towards, 1.0f);
    // The bounds follow from StaticAssistMaxDelta: with 0.5 the factor may rise to 1.5 at most,
    // and below it may fall to 0.5 at least.
    EXPECT_LE(towards, 1.5f);
    // The plain scaled value is 0.5 + 0.5 * (1 - 11 / sqrt(122)), about 0.502. The resist
    // coefficient of 0.5 keeps half of its distance from 1, which leaves about 0.751.
    const float away = processor.Scale(1, -10);
    EXPECT_LT(away, 1.0f);
    EXPECT_GE(away, 0.5f);
    // Resisted by half: halfway between the input and its scaled value.
    EXPECT_NEAR(away, 1.0f + (0.5f + 0.5f * (1 - 11 / std::sqrt(122.0f)) - 1.0f) * 0.5f, 1e-4f);
}

TEST_F(AimAssistTest, AOffUserSettingStopsOnlyTheDynamicProcessor) {
    auto assist = Assist(player_);
    player_.detection->FocusedTarget = Target(enemy_);
    userSettings_->SetValue("AimAssistEnabled", false);
    EXPECT_FALSE(assist->Dynamic->Enabled);
    Input(1, 0);
    assist->UpdateController();
    EXPECT_GT(player_.look->XInput, 1.0f);  // the static processor still scales towards the target
    EXPECT_FLOAT_EQ(player_.look->XAssistInput, 0.0f);
    // A memory still at zero shows that the dynamic processor did not run at all, rather than ran
    // and added nothing.
    EXPECT_FLOAT_EQ(assist->Dynamic->PreviousDeltaX, 0.0f);

    // The same controller picks the setting up again without being rebuilt. With the static part
    // off, the memory that is now filled can be put down to the dynamic one.
    userSettings_->SetValue("AimAssistEnabled", true);
    settings_->StaticEnabled = false;
    Input(1, 0);
    assist->UpdateController();
    EXPECT_NE(assist->Dynamic->PreviousDeltaX, 0.0f);
}

TEST_F(AimAssistTest, ANewTargetClearsTheMemoriesAndTheFirstFrameFollowsOnlyTheRecoil) {
    settings_->StaticEnabled = false;
    auto assist = Assist(player_);
    player_.detection->FocusedTarget = Target(enemy_);
    Input(0, 0);
    assist->UpdateController();
    // No recoil on the first frame: nothing to follow yet.
    EXPECT_NEAR(player_.look->XAssistInput, 0.0f, 1e-4f);
    EXPECT_NEAR(player_.look->XInput, 0.0f, 1e-4f);
    EXPECT_NE(assist->Dynamic->PreviousDeltaX, 0.0f);

    // The bearing jumps from about 11.3 degrees right to about 14 degrees left. Had the old memory
    // been kept, that change of some 25 degrees would count as target movement and drown the
    // recoil's share.
    AimUnit other(20, 1, {-3, 0, 12}, 180);
    player_.detection->FocusedTarget = Target(other);
    player_.look->DeltaRecoilRotation = std::make_shared<shared::protocol::GameCameraRotation>();
    player_.look->DeltaRecoilRotation->SetHorizontalAngle(2);
    Input(0, 0);
    assist->UpdateController();
    // Memories from the new target's offset plus the recoil: the follow share is k x recoil.
    EXPECT_NEAR(player_.look->XAssistInput, -0.5f * 0.4f * 2, 0.05f);
}

TEST_F(AimAssistTest, TheFollowStrengthIsIdleWithoutGlowOrTouch) {
    auto assist = Assist(player_);
    EXPECT_FLOAT_EQ(assist->Dynamic->Strength(), 0.5f * 0.4f);
    player_.glow->CurrentGlow = 50;
    EXPECT_FLOAT_EQ(assist->Dynamic->Strength(), 0.5f * 0.4f);  // no finger on the screen
    player_.look->HasTouch = true;
    // Glow 50 lies halfway between the start coefficient 0.2 and the full one 1.0, so the
    // coefficient is 0.6 and the strength 0.3. Both the glow and the touch are needed to leave the
    // idle value.
    EXPECT_FLOAT_EQ(assist->Dynamic->Strength(), 0.5f * 0.6f);
}

TEST_F(AimAssistTest, AtTheTargetPointItselfTheInputIsLeftAlone) {
    auto assist = Assist(player_);
    player_.detection->FocusedTarget = Target(enemy_);
    // The camera stands in the target's rail middle (and its glow point at glow 0, the hips).
    enemy_.root->transform()->set_position({0, 1.6f - 1.125f, 0});
    // Built again after the move, so that its refresh works from the enemy's new place.
    player_.detection->FocusedTarget = Target(enemy_);
    Input(0.7f, 0.2f);
    settings_->StaticEnabled = false;
    assist->UpdateController();
    EXPECT_FLOAT_EQ(player_.look->XInput, 0.7f);
    EXPECT_FLOAT_EQ(player_.look->YInput, 0.2f);
    // A range that became infinite or NaN at this spot would spread through whatever arithmetic
    // uses the memory next.
    EXPECT_TRUE(std::isfinite(assist->Dynamic->PreviousRangeX));
}

TEST_F(AimAssistTest, TheDeltasPointAtATarget) {
    auto assist = Assist(player_);
    // The eyes are at height 1.6, so this point is level with them; 10 aside and 10 ahead give 45
    // degrees and a distance of about 14.14.
    const DeltasValue right = assist->GetDeltas({10, 1.6f, 10});
    EXPECT_NEAR(right.X, 45.0f, 1e-3f);
    EXPECT_NEAR(right.Y, 0.0f, 1e-3f);
    EXPECT_NEAR(right.Distance, std::sqrt(200.0f), 1e-3f);
    // 11.6 is 10 above the eyes and the point is 10 ahead, hence 45 degrees again, now on the
    // vertical axis.
    const DeltasValue up = assist->GetDeltas({0, 11.6f, 10});
    EXPECT_NEAR(up.Y, 45.0f, 1e-3f);  // a positive Y input raises the view
}

}  // namespace
}  // namespace fox::battle::aim::testing
