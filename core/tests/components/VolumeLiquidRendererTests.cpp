/*
 * Follows a fill value from SetFill to the float that reaches a material. During play the value
 * goes to the component's own material instance, and outside play it goes to the authored
 * material. Make assembles each flask around the fixture's one shared material, which lets the
 * tests tell the copy from the original by which of them has the fill property.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/components/VolumeLiquidRenderer.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fox::core {
namespace {

class VolumeLiquidRendererTest : public testing::CoreEngineTest {
protected:
    std::shared_ptr<engine::Material> liquid_ = [] {
        auto m = std::make_shared<engine::Material>("Nimbus/Liquid");
        m->set_name("Potion");
        return m;
    }();

    // The fields are set while the object is inactive, so the component first goes live with its
    // material and both bounds in place.
    VolumeLiquidRenderer* Make(float minFill, float maxFill) {
        auto* go = engine::GameObject::Create("Flask");
        go->SetActive(false);
        go->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({liquid_});
        auto* liquid = go->AddComponent<VolumeLiquidRenderer>();
        liquid->SourceMaterial = liquid_;
        liquid->_MinFill = minFill;
        liquid->_MaxFill = maxFill;
        go->SetActive(true);
        return liquid;
    }
};

TEST_F(VolumeLiquidRendererTest, FillMapsIntoTheShadersRangeOnItsOwnCopy) {
    VolumeLiquidRenderer* liquid = Make(0.2f, 0.8f);
    const auto& copy = liquid->MaterialInstance();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Potion_Instance");
    EXPECT_EQ(liquid->GetComponent<engine::MeshRenderer>()->sharedMaterial(), copy);

    struct Case {
        float fill, sent;
    };
    // The fill is clamped to 0..1 and then mapped into 0.2..0.8: 0.5 gives 0.2 + 0.5 * 0.6 = 0.5,
    // 1.5 gives 0.8, and -1 gives 0.2. _Fill keeps the unclamped input.
    for (const Case c : {Case{0.5f, 0.5f}, Case{1.5f, 0.8f}, Case{-1, 0.2f}, Case{0, 0.2f}}) {
        SCOPED_TRACE(c.fill);
        liquid->SetFill(c.fill);
        EXPECT_FLOAT_EQ(liquid->_Fill, c.fill);
        EXPECT_FLOAT_EQ(copy->GetFloat(VolumeLiquidRenderer::FillAmountProperty), c.sent);
    }
    EXPECT_FALSE(liquid_->HasProperty(VolumeLiquidRenderer::FillAmountProperty)) << "the shared material";

    // Another flask of the same material fills apart.
    VolumeLiquidRenderer* other = Make(0, 1);
    other->SetFill(0.25f);
    EXPECT_FLOAT_EQ(other->MaterialInstance()->GetFloat(VolumeLiquidRenderer::FillAmountProperty), 0.25f);
    // The first copy still holds 0.2 from its last case, a fill of 0.
    EXPECT_FLOAT_EQ(copy->GetFloat(VolumeLiquidRenderer::FillAmountProperty), 0.2f);
}

TEST_F(VolumeLiquidRendererTest, OutsidePlayTheAuthoredMaterialPreviewsTheFill) {
    VolumeLiquidRenderer* liquid = Make(0, 1);
    // Make ran during play, so the instance already exists. Play is off only around SetFill, which
    // leaves that instance without the property.
    engine::Application::Current().SetIsPlaying(false);
    liquid->SetFill(0.3f);
    engine::Application::Current().SetIsPlaying(true);
    EXPECT_FLOAT_EQ(liquid_->GetFloat(VolumeLiquidRenderer::FillAmountProperty), 0.3f);
    EXPECT_FALSE(liquid->MaterialInstance()->HasProperty(VolumeLiquidRenderer::FillAmountProperty));

    // Without a material nothing is drawn and nothing fails.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<VolumeLiquidRenderer>();
    bare->SetFill(0.5f);
    EXPECT_FLOAT_EQ(bare->_ResultingFill, 0.5f);
    EXPECT_FALSE(bare->MaterialInstance());
}

}  // namespace
}  // namespace fox::core
