#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace fox::rendering {

// "Hidden/PostProcess/QMBloom" on the CPU. Pass 0 shrinks the frame (a box mean) keeping its bright
// part (each channel squared); pass 1 halves a picture with four reads "_SampleScale" texels apart;
// pass 2 grows the smallest picture back, averaged with "_BlurTex0"; pass 3 adds "_BlurTex" times
// "_BloomIntensity" to the frame.
class QMBloomShader {
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/QMBloom";

    static void Register();
    static void Prefilter(const engine::Material& material, const engine::RenderTexture* source,
                          engine::RenderTexture& destination);
    static void Downsample(const engine::Material& material, const engine::RenderTexture* source,
                           engine::RenderTexture& destination);
    static void Upsample(const engine::Material& material, const engine::RenderTexture* source,
                         engine::RenderTexture& destination);
    static void Composite(const engine::Material& material, const engine::RenderTexture* source,
                          engine::RenderTexture& destination);
};

}  // namespace fox::rendering
