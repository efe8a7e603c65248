/*
 * Checks a component that slides a parent constraint's offset between two points by the value of
 * an animator parameter. An unchanged value is not written again unless hard updates are on, so
 * the tests read the constraint's count of writes as well as the offset itself.
 */
#include <gtest/gtest.h>

#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/scene/GameObject.h"
#include "scene-scripts/animation/IKConstraintAdjust.h"

namespace fox::scenescripts {
namespace {

using engine::GameObject;
using engine::Vector3;

class IKConstraintAdjustTest : public core::testing::CoreEngineTest {
protected:
    IKConstraintAdjust* Make(bool hard) {
        auto* go = GameObject::Create("Grip");
        // Kept inactive while it is built, so the component starts only at SetActive(true), once
        // its references and points are set. That start already applies the offset.
        go->SetActive(false);
        animator_ = go->AddComponent<engine::Animator>();
        animator_->AddParameter("Aim", engine::AnimatorControllerParameterType::Float);
        animator_->SetFloat("Aim", 0.5f);
        constraint_ = go->AddComponent<engine::ParentConstraint>();
        // The offset is kept for each source; this one is the index 0 that the tests read.
        constraint_->AddSource(GameObject::Create("Hand")->transform());
        auto* adjust = go->AddComponent<IKConstraintAdjust>();
        adjust->_Animator = animator_;
        adjust->_ParentConstraint = constraint_;
        adjust->_CurveName = "Aim";
        adjust->_NormalPoint = {0, 0, 0};
        adjust->_EnabledPoint = {0, 2, 4};
        adjust->_HardUpdate = hard;
        go->SetActive(true);
        return adjust;
    }
    engine::Animator* animator_ = nullptr;
    engine::ParentConstraint* constraint_ = nullptr;
};

TEST_F(IKConstraintAdjustTest, TheOffsetFollowsTheCurveBetweenItsPointsAndAnUnchangedCurveWritesOnce) {
    IKConstraintAdjust* adjust = Make(false);
    // 0.5 is half of the way from (0, 0, 0) to (0, 2, 4).
    EXPECT_EQ(constraint_->GetTranslationOffset(0), Vector3(0, 1, 2)) << "applied when created";
    step().StepFrames(3);
    // The single write is the one at creation; three frames at the same value add none.
    EXPECT_EQ(constraint_->translationOffsetWrites(), 1);

    animator_->SetFloat("Aim", 1.5f);  // limited to the enabled point
    step().Step();
    EXPECT_EQ(constraint_->GetTranslationOffset(0), Vector3(0, 2, 4));
    // Only the offset is limited: the weight keeps the curve's own 1.5.
    EXPECT_FLOAT_EQ(adjust->Weight(), 1.5f);
    animator_->SetFloat("Aim", 0.25f);
    step().Step();
    EXPECT_EQ(constraint_->GetTranslationOffset(0), Vector3(0, 0.5f, 1));
    // One write at creation, one for 1.5 and one for 0.25.
    EXPECT_EQ(constraint_->translationOffsetWrites(), 3);
}

TEST_F(IKConstraintAdjustTest, AHardUpdateWritesEveryFrame) {
    Make(true);
    step().StepFrames(3);
    // One write at creation and one for each of the three frames, although the curve stays at 0.5.
    EXPECT_EQ(constraint_->translationOffsetWrites(), 4);
}

}  // namespace
}  // namespace fox::scenescripts
