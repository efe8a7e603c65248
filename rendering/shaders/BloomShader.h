#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace fox::rendering {

// "Hidden/PostProcess/Bloom" on the CPU: the frame plus "_Intensity" times the part of the blurred
// copy "_BlurTex" above "_Threshold".
class BloomShader {
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/Bloom";

    static void Register();
    static void Pass(const engine::Material& material, const engine::RenderTexture* source,
                     engine::RenderTexture& destination);
};

}  // namespace fox::rendering
