#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace fox::rendering {

// "Hidden/PostProcess/QMOcclusion" on the CPU. Headless frames carry no depth, so pass 0 takes a
// texel darker than its surroundings for occluded: the offsets are the hemisphere kernel's points
// ("_SSAOHemisphere", the first "_SSAOHemisphereCount", 16 a frame) laid flat and spread from
// "_OcclusionRadiusNear" to "_OcclusionRadiusFar" pixels by their length. Each frame renews one
// channel ("_OcclusionChannelIndex") and keeps the other two from "_OcclusionTexPrev" (open without
// one). Pass 1 darkens the frame by the channels' mean, by "_OcclusionIntensity" (0..1).
class QMOcclusionShader {
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/QMOcclusion";
    static constexpr int kSamplesPerFrame = 16;

    static void Register();
    static void Occlusion(const engine::Material& material, const engine::RenderTexture* source,
                          engine::RenderTexture& destination);
    static void Composite(const engine::Material& material, const engine::RenderTexture* source,
                          engine::RenderTexture& destination);
};

}  // namespace fox::rendering
