#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "rendering/icons/ItemPreviewCombineModule.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "rendering/icons/RenderProcessorData.h"

namespace fox::rendering {

// Makes one icon from a rig with its item in place: the item's materials and lighting prepared, a
// render at twice the size, the combine pass, a shrink to the size, the read-back and the release of
// the temporary targets, one step per frame. It serves one render; the caller keeps it alive while
// its routine runs and owns the result.
class ItemPreviewRenderProcessor {
public:
    static constexpr const char* kIconRenderKeyword = "ICON_RENDER";
    static constexpr const char* kCombineTargetName = "ItemPreviewCombineRT";
    static constexpr const char* kDownsampleTargetName = "ItemPreviewDownsampleRT";
    // Pixel lights while the item is drawn.
    static constexpr int kIconPixelLights = 2;

    explicit ItemPreviewRenderProcessor(const rendering::RenderProcessorData& data);
    // Targets still held (a routine stopped half way) go back to the pool.
    ~ItemPreviewRenderProcessor();
    ItemPreviewRenderProcessor(const ItemPreviewRenderProcessor&) = delete;
    ItemPreviewRenderProcessor& operator=(const ItemPreviewRenderProcessor&) = delete;

    rendering::RenderProcessorData RenderProcessorData;
    // The icon after step 5; null before.
    std::shared_ptr<engine::Texture2D> Result;
    // The temporary targets as last taken (the pool's: after step 6 they may serve another render).
    engine::Ref<engine::RenderTexture> AlphaRT;
    engine::Ref<engine::RenderTexture> ResultRT;
    engine::Ref<engine::RenderTexture> DownsampleRT;
    // Never produced; the combine pass gets it as an absent third source.
    engine::Ref<engine::RenderTexture> BlurRT;
    engine::Ref<engine::RenderTexture> MainRT;
    // The targets taken and not yet given back.
    std::vector<engine::RenderTexture*> AllocatedRTs;
    engine::RenderTextureDescriptor HighResRTDescriptor;
    engine::RenderTextureDescriptor FinalRTDescriptor;
    engine::Ref<ItemPreviewRenderSetup> PreviewRenderSetup;
    ItemPreviewCombineModule CombineModule;
    int SrcModeProperty = 0;
    int DstModeProperty = 0;

    // The six steps, one per frame after a first wait; ends in the frame after the last. A rig that
    // is gone by a step ends it (the targets taken are still released).
    engine::Coroutine RenderPreviewTask(ItemPreviewRenderSetup* setup);
    // The same six steps at once.
    void TEST_RenderPreviewTask(ItemPreviewRenderSetup* setup);

private:
    void SetupItem();
    void RenderAlpha();
    void Combine();
    void Downsample();
    void ReadBack();
    void Release();
    engine::RenderTexture* Take(const engine::RenderTextureDescriptor& descriptor, const char* name);
};

}  // namespace fox::rendering
