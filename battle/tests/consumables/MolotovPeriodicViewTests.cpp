/*
 * Plays a fire area in short runs of engine time and watches its child ground fire through the
 * shared mesh and two animator triggers. The fixture puts the child's mesh filter and animator
 * into the view's references, which has to happen before a test calls Init.
 */
#include <gtest/gtest.h>

#include "battle/consumables/grenades/MolotovPeriodicView.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::consumables {
namespace {

class MolotovViewTest : public core::testing::CoreEngineTest {
protected:
    MolotovViewTest() {
        auto* go = engine::GameObject::Create("Molotov");
        view_ = go->AddComponent<MolotovPeriodicView>();
        view_->DefaultMesh = PeriodicVisualView::Disc(1, 4);
        auto* fire = engine::GameObject::Create("GroundFire", go->transform());
        ground_ = fire->AddComponent<engine::MeshFilter>();
        animator_ = fire->AddComponent<engine::Animator>();
        animator_->AddParameter("Show", engine::AnimatorControllerParameterType::Trigger);
        animator_->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
        view_->_BottomFireMesh = engine::Ref<engine::MeshFilter>(ground_);
        view_->_BottomFireAnimator = engine::Ref<engine::Animator>(animator_);
    }
    // A trigger stays set until a transition consumes it, and this animator is given parameters
    // only, so a trigger that was set can still be read after later steps.
    bool Shown() const { return animator_->IsTriggerSet(engine::Animator::StringToHash("Show")); }
    bool Hidden() const { return animator_->IsTriggerSet(engine::Animator::StringToHash("Hide")); }

    MolotovPeriodicView* view_ = nullptr;
    engine::MeshFilter* ground_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

TEST_F(MolotovViewTest, TheGroundFireSharesTheAreaMeshShowsAfterATenthAndHidesAtTheEnd) {
    view_->Init(3.0f, 1.0f);
    EXPECT_EQ(ground_->sharedMesh.name, "clone");
    EXPECT_EQ(ground_->sharedMesh.vertices.size(), view_->Mesh().vertices.size());
    // The runs add up: 0.05 is short of the tenth, 0.15 is past it, and 1.15 is past the end.
    step().RunFor(0.05);
    EXPECT_FALSE(Shown());
    step().RunFor(0.1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Hidden());
    step().RunFor(1.0);
    EXPECT_TRUE(Hidden());
}

TEST_F(MolotovViewTest, AnAreaDisabledBeforeATenthNeverShowsItsGroundFire) {
    view_->Init(3.0f, 1.0f);
    step().RunFor(0.05);
    view_->gameObject()->SetActive(false);
    // The default mesh is back as soon as the object is disabled, with no step in between.
    EXPECT_EQ(ground_->sharedMesh.name, view_->DefaultMesh.name);
    step().RunFor(2.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Hidden());
}

}  // namespace
}  // namespace fox::battle::consumables
