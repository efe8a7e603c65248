#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace fox::rendering {

// "Hidden/PostProcess/GaussianBlur" on the CPU: pass 0 blurs along x, pass 1 along y, each with the
// packed taps of a blur kernel ("_Iterations" taps a side, centre included, "_Weight" and "_Offset");
// an offset between texels reads both, linearly, as a bilinear sampler would. Edges clamp.
class GaussianBlurShader {
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/GaussianBlur";

    // Once per process; later calls do nothing.
    static void Register();
    static void Pass(const engine::Material& material, const engine::RenderTexture* source,
                     engine::RenderTexture& destination, int axis);
};

}  // namespace fox::rendering
