#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "ui/post-process/PostProcessModule.h"

namespace fox::rendering {

// Composes a rendered item picture into the final icon: top and bottom alpha fades and an optional
// solid colour.
class ItemPreviewCombineModule : public ui::PostProcessModule {
    FOX_CLASS(ItemPreviewCombineModule, "ItemPreviewCombineModule", ui::PostProcessModule)
public:
    static constexpr const char* kShaderName = "Hidden/PostProcess/ItemPreviewCombine";

    engine::Vector2 AlphaPadding{0, 0};     // x: top fade offset, y: bottom fade offset
    engine::Vector2 AlphaSmoothness{0, 0};  // x: top fade width, y: bottom fade width
    bool UseSolidColor = false;
    engine::Color SolidColor{0, 0, 0, 0};

    std::string ShaderName() const override { return kShaderName; }
    void InitMaterial() override;
    // Source 0 is the main picture, source 1 the alpha picture; either may be missing.
    void OnProcessImage(engine::RenderTexture* destination,
                        const std::vector<engine::RenderTexture*>& sources) override;

    // The shader's blend on the CPU: the alpha picture (or, without one, the main picture) tinted
    // towards the solid colour by "_SolidColorLerp", its alpha cut above "_UpPadding" and below
    // "_BottomPadding" over the smoothness widths (v from 0 at the bottom to 1 at the top).
    static engine::Color Shade(const engine::Material& material, engine::Vector2 uv);

private:
    int _AlphaTexField = 0;
};

}  // namespace fox::rendering
