#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "ui/post-process/PostProcessModule.h"

namespace fox::ui {

// A camera's final colour pass: the scene's lookup table, then the chromatic aberration and the
// desaturation the screen effects write (0 none, 1 full), then the vignette the controllers ease.
// The vignette and aberration paths are switched on and off only as their values leave or reach 0.
class ColorCorrectionModule final : public PostProcessModule {
    FOX_CLASS(ColorCorrectionModule, "ColorCorrectionModule", PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/ColorCorrection";
    static constexpr const char* kVignetteKeyword = "VIGNETTE_ON";
    static constexpr const char* kAberrationKeyword = "ABERRATION_ON";

    // A strip of square slices (256 x 16: 16 slices of 16 x 16); none keeps the colours.
    std::shared_ptr<engine::Texture2D> LUT;
    float Aberration = 0.0f;
    float Desaturation = 0.0f;
    float VignetteAmount = 0.0f;
    float VignettePower = 0.0f;

    // A scene's table (256 x 16) graded from the identity: each channel lifted, then scaled toward
    // `gain`, then mixed with its luminance by `saturation` (1 keeps it).
    static std::shared_ptr<engine::Texture2D> GradeTable(const engine::Color& lift, const engine::Color& gain,
                                                         float saturation);

    std::string ShaderName() const override { return kShaderName; }
    std::shared_ptr<PostProcessModule> CloneModule() const override { return CopyModule(*this); }
    void InitMaterial() override;
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

private:
    void SwitchKeyword(const char* keyword, float current, float last);

    float _LastVignetteAmmount = 0.0f;
    float _LastAberration = 0.0f;
    int _LUTId = 0;
    int _LUTParamsId = 0;
    int _AberrationId = 0;
    int _DesaturationId = 0;
    int _VignetteAmmountId = 0;
    int _VignettePowerId = 0;
};

}  // namespace fox::ui
