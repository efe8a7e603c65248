/*
 * Checks how an item on a preview rig becomes an icon texture, and how the rig and the config
 * behind it behave. The processor lights the item, draws it at double size, combines, shrinks,
 * reads the pixels back and then releases its targets. Some tests run this as a coroutine, one
 * step a frame; others call TEST_RenderPreviewTask, which does it all in one call. Pixel light
 * count, shader keyword and the number of temporary targets are engine-wide, so tests set or
 * record them before rendering and compare afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemPreviewRenderProcessor.h"
#include "rendering/tests/IconPreviewTestSupport.h"

namespace fox::rendering {
namespace {

using engine::Color32;
using engine::RenderTexture;
using engine::RenderTextureDescriptor;
using engine::RenderTextureFormat;
using testing::IconPreviewTest;

// An empty component, there because a coroutine is started on one. It sits on an object apart from
// the rig, so the routine's life is not tied to the rig's.
class RoutineHost : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(RoutineHost, "Tests.RoutineHost", engine::MonoBehaviour)
};

// Width and height differ, so a swap of the two would show. The tests read the middle of the icon
// at (128, 64), half of each side.
RenderProcessorData Medium() {
    RenderProcessorData data;
    data.Type = matchnet::ItemRenderType::Medium;
    data.Size = {256, 128};
    return data;
}

TEST_F(IconPreviewTest, TheRoutineTakesOneStepAFrameInTargetsOfTheSizeClass) {
    ItemPreviewRenderSetup* rig = MakeRig();
    ItemPreviewRenderProcessor processor(Medium());
    // Both descriptors are ready from construction, before a frame runs: 256 x 128 doubled is 512
    // x 256.
    EXPECT_EQ(processor.HighResRTDescriptor,
              RenderTextureDescriptor(512, 256, RenderTextureFormat::Default, 16));
    EXPECT_EQ(processor.FinalRTDescriptor,
              RenderTextureDescriptor(256, 128, RenderTextureFormat::Default, 0));
    // The count covers the whole engine, so the checks below compare against this starting value
    // instead of against zero.
    const int held = RenderTexture::temporariesInUse();
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    // Starting the routine does not touch the item yet: the check before the first step still
    // finds the old probe usage.
    const engine::CoroutineHandle routine = host->StartCoroutine(processor.RenderPreviewTask(rig));

    // Frame 1: the item's lighting.
    EXPECT_NE(cube_->lightProbeUsage(), engine::LightProbeUsage::CustomProvided);
    step().Step();
    EXPECT_EQ(cube_->lightProbeUsage(), engine::LightProbeUsage::CustomProvided);
    EXPECT_TRUE(processor.AllocatedRTs.empty());
    // Frame 2: the picture at twice the size, with 16 depth bits; the quality and keyword as before.
    engine::QualitySettings::set_pixelLightCount(3);
    step().Step();
    // The count was set to 3 after the routine had started, so finding 3 here shows that the
    // drawing frame puts back the value it met.
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 3);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ItemPreviewRenderProcessor::kIconRenderKeyword));
    engine::QualitySettings::set_pixelLightCount(4);
    ASSERT_TRUE(processor.AlphaRT);
    EXPECT_EQ(processor.AlphaRT->descriptor(), processor.HighResRTDescriptor);
    EXPECT_EQ(processor.AllocatedRTs.size(), 1u);
    // Frame 3: the combine pass at the same size.
    step().Step();
    ASSERT_TRUE(processor.ResultRT);
    EXPECT_EQ(processor.ResultRT->name(), "ItemPreviewCombineRT");
    EXPECT_EQ(processor.ResultRT->descriptor(), processor.HighResRTDescriptor);
    // Frame 4: the shrink to the size.
    step().Step();
    ASSERT_TRUE(processor.DownsampleRT);
    EXPECT_EQ(processor.DownsampleRT->name(), "ItemPreviewDownsampleRT");
    EXPECT_EQ(processor.DownsampleRT->descriptor(), processor.FinalRTDescriptor);
    // The shrunken picture exists only in a render target so far; the texture appears one frame
    // later.
    EXPECT_EQ(processor.Result, nullptr);
    // Frame 5: the read-back.
    step().Step();
    ASSERT_NE(processor.Result, nullptr);
    EXPECT_EQ(processor.Result->width(), 256);
    EXPECT_EQ(processor.Result->height(), 128);
    EXPECT_EQ(processor.Result->format(), engine::TextureFormat::RGBA32);
    // Alpha, combine and downsample targets are all still held after the read-back, hence three.
    EXPECT_EQ(RenderTexture::temporariesInUse(), held + 3);
    // Frame 6: the targets go back; the routine ends in the next frame.
    step().Step();
    EXPECT_TRUE(processor.AllocatedRTs.empty());
    EXPECT_EQ(RenderTexture::temporariesInUse(), held);
    // Releasing the targets is not the routine's last resume, so code that waits for its end waits
    // one frame longer, seven steps in total.
    EXPECT_TRUE(routine.running());
    step().Step();
    EXPECT_FALSE(routine.running());
    // The item as the middle of the picture, on a transparent background.
    EXPECT_EQ(processor.Result->GetPixel32(128, 64).a, 255);
    EXPECT_EQ(processor.Result->GetPixel32(0, 0).a, 0);
}

TEST_F(IconPreviewTest, TheIconIsDrawnWithTwoPixelLightsAndTheKeywordAndBothAreRestoredAtOnce) {
    ItemPreviewRenderSetup* rig = MakeRig();
    // With zero as the engine's setting, the key light can only count if the processor raises the
    // number for its own drawing.
    engine::QualitySettings::set_pixelLightCount(0);
    ItemPreviewRenderProcessor lit(Medium());
    lit.TEST_RenderPreviewTask(rig);
    EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 0);
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled(ItemPreviewRenderProcessor::kIconRenderKeyword));
    // The same without the rig's key light is darker: the light counted although the quality had none.
    rig->transform()->GetChild(0)->gameObject()->SetActive(false);
    ItemPreviewRenderProcessor unlit(Medium());
    // Same rig, same item and same setting as the first run, so the key light is the only intended
    // difference between the two pictures.
    unlit.TEST_RenderPreviewTask(rig);
    engine::QualitySettings::set_pixelLightCount(4);
    const Color32 a = lit.Result->GetPixel32(128, 64), b = unlit.Result->GetPixel32(128, 64);
    EXPECT_GT(a.r + a.g + a.b, b.r + b.g + b.b);
}

TEST_F(IconPreviewTest, AllStepsAtOnceLeaveTheResultAndNoTargetHeld) {
    ItemPreviewRenderSetup* rig = MakeRig();
    const int held = RenderTexture::temporariesInUse();
    ItemPreviewRenderProcessor processor(Medium());
    processor.TEST_RenderPreviewTask(rig);
    ASSERT_NE(processor.Result, nullptr);
    EXPECT_TRUE(processor.AllocatedRTs.empty());
    EXPECT_EQ(RenderTexture::temporariesInUse(), held);
    // The rig's camera is off and back on its own target.
    EXPECT_FALSE(rig->Camera->enabled());
    EXPECT_EQ(rig->Camera->targetTexture(), nullptr);
    // The camera draws once per icon; the combine and shrink steps do not render the scene again.
    EXPECT_EQ(rig->Camera->renderCount(), 1);
}

TEST_F(IconPreviewTest, TheSolidColourIsBlendedFullyOrNotAtAll) {
    ItemPreviewRenderSetup* rig = MakeRig();
    for (const bool solid : {false, true}) {
        RenderProcessorData data = Medium();
        data.UseSolidColor = solid;
        data.SolidColor = engine::Color(1, 0, 0, 1);
        ItemPreviewRenderProcessor processor(data);
        processor.TEST_RenderPreviewTask(rig);
        EXPECT_FLOAT_EQ(processor.CombineModule.RenderMaterial->GetFloat("_SolidColorLerp"),
                        solid ? 1.0f : 0.0f);
        const Color32 middle = processor.Result->GetPixel32(128, 64);
        // Compares in both directions: with the option on the middle must be pure opaque red, with
        // it off it must not be, although the red is set in the data both times.
        EXPECT_EQ(middle == Color32(255, 0, 0, 255), solid) << middle;
    }
}

TEST_F(IconPreviewTest, TheItemsMaterialsAreChangedOnItsOwnInstancesAndStaySo) {
    ItemPreviewRenderSetup* rig = MakeRig();
    // Taken before rendering, because afterwards the renderer's sharedMaterial is the item's own
    // instance.
    const auto shared = cube_->sharedMaterial();
    shared->SetFloat("_SrcMode", 5);
    shared->SetFloat("_DstMode", 5);
    // A renderer without any material, to show that the lighting step passes over it.
    auto* bare =
        engine::GameObject::Create("Bare", rig->ItemHost.get())->AddComponent<engine::MeshRenderer>();
    auto* skin =
        engine::GameObject::Create("Skin", rig->ItemHost.get())->AddComponent<engine::SkinnedMeshRenderer>();
    skin->set_sharedMaterials({std::make_shared<engine::Material>()});
    skin->gameObject()->SetActive(false);  // inactive ones too

    ItemPreviewRenderProcessor processor(Medium());
    processor.TEST_RenderPreviewTask(rig);
    const auto own = cube_->sharedMaterial();
    ASSERT_NE(own, shared);
    // The instance goes from 5 and 5 to 1 and 0, while the shared material keeps its 5; a write to
    // the shared one would alter every other object that uses it.
    EXPECT_FLOAT_EQ(own->GetFloat("_SrcMode"), 1);
    EXPECT_FLOAT_EQ(own->GetFloat("_DstMode"), 0);
    EXPECT_FLOAT_EQ(shared->GetFloat("_SrcMode"), 5);
    EXPECT_TRUE(cube_->HasPropertyBlock());
    engine::MaterialPropertyBlock block;
    cube_->GetPropertyBlock(block);
    // The probe coefficients reach the renderer through its property block and come from the
    // shared config instance.
    EXPECT_EQ(block.shCoefficients(), ItemPreviewConfig::Instance()->GetSH());
    EXPECT_EQ(bare->lightProbeUsage(), engine::LightProbeUsage::BlendProbes) << "no material: untouched";
    EXPECT_FALSE(skin->skinnedMotionVectors());
    EXPECT_EQ(skin->lightProbeUsage(), engine::LightProbeUsage::CustomProvided);
}

TEST_F(IconPreviewTest, ARigGoneHalfWayEndsTheRoutineAndGivesItsTargetsBack) {
    ItemPreviewRenderSetup* rig = MakeRig();
    const int held = RenderTexture::temporariesInUse();
    auto processor = std::make_unique<ItemPreviewRenderProcessor>(Medium());
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    const engine::CoroutineHandle routine = host->StartCoroutine(processor->RenderPreviewTask(rig));
    step().StepFrames(3);
    // Three frames are lighting, drawing and combining; only the last two take a target, hence
    // two.
    EXPECT_EQ(RenderTexture::temporariesInUse(), held + 2);
    // The host object stays alive, so the routine itself has to notice that the rig is gone and
    // release what it holds.
    engine::Object::Destroy(rig->gameObject());
    step().StepFrames(2);
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(RenderTexture::temporariesInUse(), held);
    EXPECT_EQ(processor->Result, nullptr);
}

TEST_F(IconPreviewTest, AConfigWithoutProbesFakesOneDarkProbeOnce) {
    auto* config = engine::ScriptableObject::CreateInstance<ItemPreviewConfig>();
    ASSERT_EQ(config->RenderProcessorData.size(), 1u);  // a new asset's default entry
    EXPECT_FALSE(config->SHSerialized());
    const auto& sh = config->GetSH();
    ASSERT_EQ(sh.size(), 1u);
    EXPECT_EQ(sh[0], engine::SphericalHarmonicsL2());
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "<color=red><b>Cant get SHSerialized</b></color> so fake it..."));
    // The fake probe is stored in the config, so the second GetSH call below finds it and logs no
    // further error.
    ASSERT_TRUE(config->SHSerialized());
    // 27 values are three colour channels of nine coefficients.
    EXPECT_EQ(config->SHSerialized()->front().Values, std::vector<float>(27, 0.0f));
    log().Clear();
    config->GetSH();
    EXPECT_FALSE(log().Contains("SHSerialized"));

    // A new list is converted again, its layout channel x 9 + coefficient.
    engine::SphericalHarmonicsL2 probe;
    probe(1, 3) = 0.75f;
    const lightprobes::SHSerialized stored(probe);
    // Channel 1, coefficient 3 lands at 1 x 9 + 3 = 12.
    EXPECT_FLOAT_EQ(stored.Values[12], 0.75f);
    // Two entries instead of one, so a GetSH that still answered with the earlier conversion would
    // fail on the size.
    config->SetSHSerialized(std::vector{stored, stored});
    ASSERT_EQ(config->GetSH().size(), 2u);
    EXPECT_EQ(config->GetSH()[1], probe);
    EXPECT_EQ(config->GetData(matchnet::ItemRenderType::Small), &config->RenderProcessorData[0]);
    // A size class without an entry gives null, so callers have to check; a match gives a pointer
    // to the config's own entry, not a copy.
    EXPECT_EQ(config->GetData(matchnet::ItemRenderType::Big), nullptr);
}

TEST_F(IconPreviewTest, TheRigKeepsItsCameraAndPlacesTheItemAndTheArm) {
    ItemPreviewRenderSetup* rig = MakeRig();
    EXPECT_FALSE(rig->Camera->enabled());
    EXPECT_FLOAT_EQ(rig->BaseCameraFOV, 40);
    EXPECT_EQ(rig->DummyRT.get(), nullptr);
    EXPECT_EQ(rig->CameraArm(), rig->Camera->transform()->parent());

    auto own = std::make_shared<RenderTexture>(4, 4);
    rig->Camera->set_targetTexture(own.get());
    // The rig gets a plain pointer; `own` keeps the texture alive for as long as the camera uses
    // it.
    rig->DummyRT = own.get();
    RenderTexture other(8, 8, 16);
    rig->Render(&other);
    // Render only borrows the camera: the picture goes to `other`, then the camera is back on its
    // usual target.
    EXPECT_EQ(rig->Camera->targetTexture(), own.get());
    EXPECT_EQ(other.GetPixel32(4, 4).a, 255);

    rig->Item->transform()->set_localPosition({1, 0, 0});
    ItemRenderOffset offset;
    offset.Offset = {0, 2, 0};
    offset.RotationEuler = {0, 90, 0};
    rig->SetItemOffset(offset);
    // The offset is added to the item's position, not put in its place: (1, 0, 0) plus (0, 2, 0)
    // gives (1, 2, 0).
    EXPECT_EQ(rig->Item->transform()->localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(rig->Item->transform()->localRotation(), engine::Quaternion::Euler(0, 90, 0));
    rig->SetCameraArmRotation(30, 10);
    // The first argument turns about y and the second about x, so (30, 10) becomes Euler(10, 30,
    // 0).
    EXPECT_EQ(rig->CameraArm()->localRotation(), engine::Quaternion::Euler(10, 30, 0));
    rig->RotationNode->set_localRotation(engine::Quaternion::Euler(0, 45, 0));
    rig->SetCameraFOV(10);
    // Node rotation and field of view were both changed just before, so the reset has something to
    // undo; the view returns from 10 to the base value 40.
    rig->ResetSetup();
    EXPECT_EQ(rig->ItemHost->rotation(), engine::Quaternion::identity);
    EXPECT_FLOAT_EQ(rig->Camera->fieldOfView(), 40);
}

}  // namespace
}  // namespace fox::rendering
