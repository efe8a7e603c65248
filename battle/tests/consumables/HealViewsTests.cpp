/*
 * Wires an animator and a bone sync on one body to a separate root that holds a kit with two
 * liquids. The test pushes the kit, sets the animator's level, steps the engine and reads each
 * liquid's fill. Push has to come before the list of renderers holds anything, and Dispose empties
 * it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/consumables/HealViews.h"
#include "core/components/VolumeLiquidRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

// The heal item's bone sync shows the animation's liquid level on every liquid of the kit it holds,
// and lets go of them with the kit.
namespace fox::battle::consumables {
namespace {

class HealToBoneSyncTest : public engine::testing::EngineTest {
protected:
    HealToBoneSyncTest() {
        auto* body = engine::GameObject::Create("Body");
        animator_ = body->AddComponent<engine::Animator>();
        animator_->AddParameter("LiquidLevel", engine::AnimatorControllerParameterType::Float);
        animator_->AddParameter("IKWeight", engine::AnimatorControllerParameterType::Float);
        sync_ = body->AddComponent<HealToBoneSync>();
        sync_->_Animator = animator_;
        sync_->_BoneView = engine::GameObject::Create("Bone")->AddComponent<ui::HealBoneView>();
        root_ = engine::GameObject::Create("HealRoot")->transform();
        auto* kitObject = engine::GameObject::Create("Kit", root_);
        kit_ = kitObject->AddComponent<HealView>();
        for (const char* name : {"Flask", "Vial"}) {
            auto* liquid = engine::GameObject::Create(name, kitObject->transform());
            // The object stays inactive until SourceMaterial is set, so the renderer first becomes
            // active with its material in place.
            liquid->SetActive(false);
            auto* renderer = liquid->AddComponent<core::VolumeLiquidRenderer>();
            renderer->SourceMaterial = std::make_shared<engine::Material>("Nimbus/Liquid");
            liquid->SetActive(true);
            liquids_.push_back(renderer);
        }
        step().Step();
    }

    engine::Animator* animator_ = nullptr;
    HealToBoneSync* sync_ = nullptr;
    engine::Transform* root_ = nullptr;
    HealView* kit_ = nullptr;
    std::vector<core::VolumeLiquidRenderer*> liquids_;
};

TEST_F(HealToBoneSyncTest, EveryLiquidOfTheHeldKitFollowsTheLevelUntilTheKitIsLetGo) {
    EXPECT_TRUE(sync_->LiquidRenderers().empty());
    sync_->Push(kit_, root_);
    ASSERT_EQ(sync_->LiquidRenderers().size(), 2u);
    // The level goes down from 0.8 to 0.25, so a fill that could only rise would fail the second
    // round. One step is enough to carry each value across.
    for (float level : {0.8f, 0.25f}) {
        animator_->SetFloat("LiquidLevel", level);
        step().Step();
        for (auto* liquid : liquids_) EXPECT_FLOAT_EQ(liquid->_Fill, level);
    }
    // The kit and its liquids still exist at this point; it is the sync that drops its list of
    // them.
    sync_->Dispose();
    EXPECT_TRUE(sync_->LiquidRenderers().empty());
}

}  // namespace
}  // namespace fox::battle::consumables
