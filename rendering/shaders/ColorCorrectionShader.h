#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace fox::rendering {

// "Hidden/PostProcess/ColorCorrection" on the CPU, in this order: chromatic aberration (red and blue
// read from either side of the centre, "ABERRATION_ON"), the lookup table ("_LUT": slices of blue
// side by side, red across and green up a slice, read trilinearly; none keeps the colours), the
// desaturation towards the luminance, then the vignette ("VIGNETTE_ON": dimmed by "_VignetteAmmount"
// times the distance from the centre, 1 at the corners, to the power "_VignettePower").
class ColorCorrectionShader {
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/ColorCorrection";
    // How far the aberration at 1 moves the red and blue reads, as a share of the distance from the
    // centre.
    static constexpr float kAberrationSpread = 0.02f;

    static void Register();
    static void Pass(const engine::Material& material, const engine::RenderTexture* source,
                     engine::RenderTexture& destination);
};

}  // namespace fox::rendering
