/*
 * Draws the colour correction pass and can build the lookup table it samples. The base class calls
 * InitMaterial once a material exists, which fills the property ids that OnProcessImage then
 * writes through. Each pass compares the vignette and aberration with the values of the pass
 * before to decide on keyword changes, then blits with the material.
 */
#include "ui/post-process/ColorCorrectionModule.h"

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace fox::ui {

std::shared_ptr<engine::Texture2D> ColorCorrectionModule::GradeTable(const engine::Color& lift,
                                                                     const engine::Color& gain,
                                                                     float saturation) {
    constexpr int side = 16;
    auto table = std::make_shared<engine::Texture2D>(side * side, side, engine::TextureFormat::RGBA32, false);
    table->set_name("GradeLUT");
    // Lift raises the dark end and leaves white in place before the gain: with lift 0.1 and gain
    // 0.9, an input of 0 gives 0.09 and an input of 1 gives 0.9.
    auto grade = [](float v, float l, float g) { return engine::Mathf::Clamp01((l + v * (1 - l)) * g); };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side * side; ++x) {
            // Dividing by 15 rather than 16 makes the last texel of each axis stand for exactly
            // full intensity.
            const float step = 1.0f / (side - 1);
            float r = grade(static_cast<float>(x % side) * step, lift.r, gain.r);
            float g = grade(static_cast<float>(y) * step, lift.g, gain.g);
            // Red runs along x within a slice, green along y, and blue from slice to slice. At x =
            // 37, red is 5/15 and blue is 2/15.
            const int slice = x / side;
            float b = grade(static_cast<float>(slice) * step, lift.b, gain.b);
            // Taken from the graded channels before any is overwritten, so all three mix with the
            // same grey. Pure red has 0.299; at saturation 0.5 it becomes about (0.65, 0.15,
            // 0.15). A saturation above 1 pushes channels outward, hence the clamps.
            const float luminance = 0.299f * r + 0.587f * g + 0.114f * b;
            r = engine::Mathf::Clamp01(luminance + (r - luminance) * saturation);
            g = engine::Mathf::Clamp01(luminance + (g - luminance) * saturation);
            b = engine::Mathf::Clamp01(luminance + (b - luminance) * saturation);
            table->SetPixel(x, y, engine::Color(r, g, b, 1));
        }
    return table;
}

void ColorCorrectionModule::InitMaterial() {
    _LUTId = engine::Shader::PropertyToID("_LUT");
    _LUTParamsId = engine::Shader::PropertyToID("_LUTParams");
    _AberrationId = engine::Shader::PropertyToID("_Aberration");
    _DesaturationId = engine::Shader::PropertyToID("_Desaturation");
    _VignetteAmmountId = engine::Shader::PropertyToID("_VignetteAmmount");
    _VignettePowerId = engine::Shader::PropertyToID("_VignettePower");
}

void ColorCorrectionModule::SwitchKeyword(const char* keyword, float current, float last) {
    // Acts only on crossings of exact zero: 0 to 0.3 enables, 0.3 to 0.2 does nothing, 0.2 to 0
    // disables. A value easing toward 0 keeps its path on until it equals 0.
    if (current > 0 && last == 0) {
        RenderMaterial->EnableKeyword(keyword);
    } else if (current == 0 && last > 0) {
        RenderMaterial->DisableKeyword(keyword);
    }
}

void ColorCorrectionModule::OnProcessImage(engine::RenderTexture* destination,
                                           const std::vector<engine::RenderTexture*>& sources) {
    engine::Material& m = *RenderMaterial;
    m.SetTexture(_LUTId, LUT.get());
    // A table with no pixels would divide by zero: it reads as none.
    if (LUT && LUT->width() > 0 && LUT->height() > 0) {
        // Texel width, texel height and the last slice index: a 256 x 16 table gives (1/256, 1/16,
        // 15, 0).
        m.SetVector(_LUTParamsId, engine::Vector4(1.0f / static_cast<float>(LUT->width()),
                                                  1.0f / static_cast<float>(LUT->height()),
                                                  static_cast<float>(LUT->height() - 1), 0));
    } else {
        m.SetVector(_LUTParamsId, engine::Vector4(0, 0, 0, 0));
    }
    m.SetFloat(_AberrationId, Aberration);
    m.SetFloat(_DesaturationId, Desaturation);
    SwitchKeyword(kVignetteKeyword, VignetteAmount, _LastVignetteAmmount);
    SwitchKeyword(kAberrationKeyword, Aberration, _LastAberration);
    // Stored only after both switches, which need the values of the previous pass.
    _LastVignetteAmmount = VignetteAmount;
    _LastAberration = Aberration;
    m.SetFloat(_VignetteAmmountId, VignetteAmount);
    m.SetFloat(_VignettePowerId, VignettePower);
    engine::Graphics::Blit(sources.empty() ? nullptr : sources[0], destination, &m);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ColorCorrectionModule)
