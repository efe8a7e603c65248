/*
 * Turns a placed item into a finished texture through steps that each leave their output in a
 * field for the next. RenderAlpha fills AlphaRT, Combine makes ResultRT from it, Downsample
 * shrinks that into DownsampleRT, and ReadBack copies the pixels into Result. Take records the
 * temporary targets and Release returns them together, so the order is fixed and Release comes
 * last. RenderPreviewTask spreads the steps over frames, while TEST_RenderPreviewTask runs them in
 * one call.
 */
#include "rendering/icons/ItemPreviewRenderProcessor.h"

#include "core/helpers/Utils.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "rendering/icons/ItemPreviewConfig.h"

namespace fox::rendering {

// The settings are copied, so later edits to the config do not reach this render. A size of 128 by
// 64 gives a high-resolution target of 256 by 128 and a final one of 128 by 64.
ItemPreviewRenderProcessor::ItemPreviewRenderProcessor(const rendering::RenderProcessorData& data)
    : RenderProcessorData(data),
      HighResRTDescriptor(data.Size.x * 2, data.Size.y * 2, engine::RenderTextureFormat::Default, 16),
      FinalRTDescriptor(data.Size.x, data.Size.y, engine::RenderTextureFormat::Default, 0),
      SrcModeProperty(engine::Shader::PropertyToID("_SrcMode")),
      DstModeProperty(engine::Shader::PropertyToID("_DstMode")) {}

ItemPreviewRenderProcessor::~ItemPreviewRenderProcessor() {
    Release();
}

engine::Coroutine ItemPreviewRenderProcessor::RenderPreviewTask(ItemPreviewRenderSetup* setup) {
    PreviewRenderSetup = engine::Ref<ItemPreviewRenderSetup>(setup);
    co_await nullptr;
    void (ItemPreviewRenderProcessor::*const steps[])() = {
        &ItemPreviewRenderProcessor::SetupItem, &ItemPreviewRenderProcessor::RenderAlpha,
        &ItemPreviewRenderProcessor::Combine,   &ItemPreviewRenderProcessor::Downsample,
        &ItemPreviewRenderProcessor::ReadBack,  &ItemPreviewRenderProcessor::Release};
    for (auto step : steps) {
        // Tested before each step because the rig can go away during any wait, and SetupItem and
        // RenderAlpha use it without a test of their own.
        if (!PreviewRenderSetup) {
            Release();
            co_return;
        }
        (this->*step)();
        co_await nullptr;
    }
}

void ItemPreviewRenderProcessor::TEST_RenderPreviewTask(ItemPreviewRenderSetup* setup) {
    PreviewRenderSetup = engine::Ref<ItemPreviewRenderSetup>(setup);
    // Leaves before any target is taken, so there is nothing to release.
    if (!setup) return;
    SetupItem();
    RenderAlpha();
    Combine();
    Downsample();
    ReadBack();
    Release();
}

void ItemPreviewRenderProcessor::SetupItem() {
    engine::MaterialPropertyBlock block;
    if (ItemPreviewConfig* config = ItemPreviewConfig::Instance())
        block.CopySHCoefficientArraysFrom(config->GetSH());
    engine::Transform* host = PreviewRenderSetup->ItemHost.get();
    if (!host) return;
    // Inactive children are asked for too, since the item may stay inactive until RenderAlpha
    // switches it on.
    for (engine::Renderer* renderer : host->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const auto shared = renderer->sharedMaterial();
        if (!shared) continue;
        // The property is looked up on the shared material but written through material(), the
        // renderer's own instance, so other users of the shared one keep their values.
        if (shared->HasProperty(SrcModeProperty)) renderer->material()->SetFloat(SrcModeProperty, 1.0f);
        if (shared->HasProperty(DstModeProperty)) renderer->material()->SetFloat(DstModeProperty, 0.0f);
        // CustomProvided tells the renderer to take its probe coefficients from the property
        // block, so this call and the next belong together.
        renderer->set_lightProbeUsage(engine::LightProbeUsage::CustomProvided);
        renderer->SetPropertyBlock(block);
        if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer))
            skinned->set_skinnedMotionVectors(false);
    }
}

void ItemPreviewRenderProcessor::RenderAlpha() {
    // The keyword and the pixel light count are global. Both are put back after the draw, or
    // whatever renders next would run with the icon settings.
    engine::Shader::EnableKeyword(kIconRenderKeyword);
    const int pixelLights = engine::QualitySettings::pixelLightCount();
    engine::QualitySettings::set_pixelLightCount(kIconPixelLights);
    AlphaRT = engine::Ref<engine::RenderTexture>(Take(HighResRTDescriptor, nullptr));
    if (engine::GameObject* item = PreviewRenderSetup->Item.get()) item->SetActive(true);
    PreviewRenderSetup->Render(AlphaRT.get());
    engine::QualitySettings::set_pixelLightCount(pixelLights);
    engine::Shader::DisableKeyword(kIconRenderKeyword);
}

void ItemPreviewRenderProcessor::Combine() {
    ResultRT = engine::Ref<engine::RenderTexture>(Take(HighResRTDescriptor, kCombineTargetName));
    // The module reads these fields while it processes the image, so they have to be set before
    // ProcessImage.
    CombineModule.AlphaPadding = RenderProcessorData.AlphaPadding;
    CombineModule.AlphaSmoothness = RenderProcessorData.AlphaSmoothness;
    CombineModule.UseSolidColor = RenderProcessorData.UseSolidColor;
    CombineModule.SolidColor = RenderProcessorData.SolidColor;
    CombineModule.Initialize();
    // The main picture is null and AlphaRT stands at index 1, so Shade takes both colour and alpha
    // from that render. OnProcessImage does not look at the third source.
    CombineModule.ProcessImage(ResultRT.get(), {nullptr, AlphaRT.get(), BlurRT.get()});
}

void ItemPreviewRenderProcessor::Downsample() {
    DownsampleRT = engine::Ref<engine::RenderTexture>(Take(FinalRTDescriptor, kDownsampleTargetName));
    engine::Graphics::Blit(ResultRT.get(), DownsampleRT.get());
}

void ItemPreviewRenderProcessor::ReadBack() {
    if (!DownsampleRT) return;
    // Has to run before Release, after which the pool may give DownsampleRT to another render.
    // Result is a separate texture and outlives the targets.
    Result = core::Utils::ConvertToTexture2D(*DownsampleRT, engine::TextureFormat::RGBA32);
    Result->Apply();
}

void ItemPreviewRenderProcessor::Release() {
    for (engine::RenderTexture* target : AllocatedRTs) engine::RenderTexture::ReleaseTemporary(target);
    // Emptying the list lets Release run twice: the destructor calls it again after a finished
    // routine, and no target may be returned a second time.
    AllocatedRTs.clear();
}

engine::RenderTexture* ItemPreviewRenderProcessor::Take(const engine::RenderTextureDescriptor& descriptor,
                                                        const char* name) {
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(descriptor);
    if (name) target->set_name(name);
    // Recorded at once, so a routine dropped before its next step still has the target returned by
    // the destructor.
    AllocatedRTs.push_back(target);
    return target;
}

}  // namespace fox::rendering
