/*
 * Tests the small parts behind icon rendering one by one, without a render queue: the post-process
 * module base, the module that combines two pictures, the default record of a size class, the doll
 * that hides body parts and the example row. A module takes a target and a list of source
 * textures, and the combine is checked by reading pixels back. That needs the shipped shaders,
 * which the fixture makes reachable by setting the resource root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Color32.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "rendering/icons/ItemPreviewCombineModule.h"
#include "rendering/icons/ItemRenderExampleView.h"
#include "rendering/icons/RenderIconPreviewDollView.h"
#include "rendering/icons/RenderProcessorData.h"

namespace fox::rendering {
namespace {

using engine::Color32;
using engine::RenderTexture;

// Counts the calls the base class makes to its two hooks. The shader name is a field so that a
// test can point the module at a shader that does not exist.
class CountingModule : public ui::PostProcessModule {
    FOX_INLINE_CLASS(CountingModule, "Tests.CountingModule", ui::PostProcessModule)
public:
    std::string shader = ItemPreviewCombineModule::kShaderName;
    int inits = 0;
    int images = 0;
    std::string ShaderName() const override { return shader; }
    void InitMaterial() override { ++inits; }
    void OnProcessImage(RenderTexture*, const std::vector<RenderTexture*>&) override { ++images; }
};

// The shipped content, where the icon shaders are.
class IconRenderTest : public core::testing::CoreEngineTest {
protected:
    IconRenderTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }
};

TEST_F(IconRenderTest, AModuleMakesItsMaterialOnceFromTheShaderOfItsName) {
    CountingModule module;
    RenderTexture dst(2, 2);
    module.ProcessImage(&dst, {});
    const auto material = module.RenderMaterial;
    module.ProcessImage(&dst, {});
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(module.RenderMaterial, material);
    EXPECT_EQ(material->shaderName(), "Hidden/PostProcess/ItemPreviewCombine");
    EXPECT_EQ(module.inits, 1);
    EXPECT_EQ(module.images, 2);

    CountingModule missing;
    missing.shader = "Hidden/PostProcess/None";
    missing.ProcessImage(&dst, {});
    // Without a shader no material is made and the image hook is not reached; the failure shows as
    // a log line naming the shader.
    EXPECT_EQ(missing.RenderMaterial, nullptr);
    EXPECT_EQ(missing.images, 0);
    EXPECT_TRUE(log().Contains("Hidden/PostProcess/None"));
}

TEST_F(IconRenderTest, TheCombineFadesTheAlphaPictureAndTintsItWithTheSolidColour) {
    // A 1 x 4 column: the alpha picture is opaque grey, the main picture opaque red.
    RenderTexture main(1, 4), alpha(1, 4), dst(1, 4);
    main.Clear(engine::Color(1, 0, 0, 1));
    alpha.Clear(engine::Color(0.5f, 0.5f, 0.5f, 1));
    ItemPreviewCombineModule module;
    const RenderProcessorData defaults;
    module.AlphaPadding = defaults.AlphaPadding;
    module.AlphaSmoothness = defaults.AlphaSmoothness;
    module.ProcessImage(&dst, {&main, &alpha});
    // The result is grey although the main picture is red: with an alpha picture given, the colour
    // comes from it. 0.5 * 255 is 127.5, which ends as 128.
    for (int y = 0; y < 4; ++y) EXPECT_EQ(dst.GetPixel32(0, y), Color32(128, 128, 128, 255)) << y;
    EXPECT_FLOAT_EQ(module.RenderMaterial->GetFloat("_UpPadding"), 1.0f);
    EXPECT_EQ(module.RenderMaterial->GetTexture("_AlphaTex"), &alpha);

    // Cut above 0.7 and below 0.3 (pixel centres at 0.125, 0.375, 0.625, 0.875), solid blue.
    module.AlphaPadding = {0.7f, 0.3f};
    module.UseSolidColor = true;
    module.SolidColor = engine::Color(0, 0, 1, 1);
    module.ProcessImage(&dst, {nullptr, &alpha});
    // The padding's x is the upper cut and its y the lower one. 0.125 lies below 0.3 and 0.875
    // above 0.7, so the outer pixels lose their alpha but keep the blue, while 0.375 and 0.625
    // stay opaque.
    const std::vector<Color32> column{{0, 0, 255, 0}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 0}};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(dst.GetPixel32(0, y), column[static_cast<size_t>(y)]) << y;

    // A soft bottom edge: half way up its width at the second pixel.
    module.AlphaPadding = {1.0f, 0.125f};
    module.AlphaSmoothness = {0.0f, 0.5f};
    module.UseSolidColor = false;
    module.ProcessImage(&dst, {&main});  // no alpha picture: the main one
    // The edge starts at 0.125 and is 0.5 wide: the centre 0.125 gives 0, 0.375 gives (0.375 -
    // 0.125) / 0.5 = 0.5 and so alpha 128, and 0.875 lies past its end and stays at 255.
    EXPECT_EQ(dst.GetPixel32(0, 0), Color32(255, 0, 0, 0));
    EXPECT_EQ(dst.GetPixel32(0, 1), Color32(255, 0, 0, 128));
    EXPECT_EQ(dst.GetPixel32(0, 3), Color32(255, 0, 0, 255));
}

// Padding (1, 0) puts the cuts at the very edges and smoothness 0 adds no fade, so an unedited
// record trims nothing, as the first combine above shows.
TEST_F(IconRenderTest, ANewSizeClassRecordHasTheCombinesNeutralSettings) {
    const RenderProcessorData data;
    EXPECT_EQ(data.Type, matchnet::ItemRenderType::Small);
    EXPECT_EQ(data.Size, engine::Vector2Int(0, 0));
    EXPECT_EQ(data.AlphaPadding, engine::Vector2(1, 0));
    EXPECT_EQ(data.AlphaSmoothness, engine::Vector2(0, 0));
    EXPECT_FALSE(data.UseSolidColor);
    EXPECT_EQ(data.SolidColor, engine::Color(1, 1, 1, 1));
}

// Has no content of its own: the doll tells links apart by identity, so two instances serve as two
// assets.
class SlotLink : public rt::Object {
    FOX_INLINE_CLASS(SlotLink, "Tests.SlotLink", rt::Object)
};

TEST_F(IconRenderTest, TheDollHidesOnlyThePartsOfTheGivenLinkAsset) {
    auto head = std::make_shared<SlotLink>(), body = std::make_shared<SlotLink>();
    auto* doll = engine::GameObject::Create("Doll")->AddComponent<RenderIconPreviewDollView>();
    std::vector<ui::BodyPartView*> parts;
    for (const auto& link : {head, body, body}) {
        auto* part = engine::GameObject::Create("Part")->AddComponent<ui::BodyPartView>();
        part->SetLink(link);
        doll->DefaultBodyPartViews.emplace_back(part);
        parts.push_back(part);
    }
    auto active = [&] {
        std::vector<bool> out;
        for (auto* p : parts) out.push_back(p->gameObject()->activeSelf());
        return out;
    };
    // A call starts from all parts shown and then hides the matches, so hiding the head brings
    // both body parts back. An unknown or null link therefore leaves everything visible.
    doll->DisablePart(body.get());
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
    doll->DisablePart(head.get());
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true}));
    const SlotLink unknown;  // same class, another asset
    doll->DisablePart(&unknown);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
    doll->DisablePart(nullptr);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
}

TEST_F(IconRenderTest, AnExampleRowFindsItsSizeClassSlotsAndSetsItsLabel) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<ItemRenderExampleView>();
    for (auto type : {matchnet::ItemRenderType::Small, matchnet::ItemRenderType::Big}) {
        auto* slot = engine::GameObject::Create("Slot")->AddComponent<ui::ItemRenderTypeView>();
        slot->Type = type;
        slot->transform()->SetParent(row->transform());
    }
    // Collects the slots from the row's children, so it has to come after they are parented.
    row->OnValidate();
    ASSERT_EQ(row->Views.size(), 2u);
    EXPECT_EQ(row->Views[1]->Type, matchnet::ItemRenderType::Big);
    row->_Label = row->gameObject()->AddComponent<ui::UIText>();
    row->SetLabel("Big");
    EXPECT_EQ(row->_Label->text(), "Big");
}

}  // namespace
}  // namespace fox::rendering
