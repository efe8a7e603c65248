#include "ui/post-process/ColorCorrectionModule.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace fox::ui {

void ColorCorrectionModule::InitMaterial() {
    _LUTId = engine::Shader::PropertyToID("_LUT");
    _LUTParamsId = engine::Shader::PropertyToID("_LUTParams");
    _AberrationId = engine::Shader::PropertyToID("_Aberration");
    _DesaturationId = engine::Shader::PropertyToID("_Desaturation");
    _VignetteAmmountId = engine::Shader::PropertyToID("_VignetteAmmount");
    _VignettePowerId = engine::Shader::PropertyToID("_VignettePower");
}

void ColorCorrectionModule::SwitchKeyword(const char* keyword, float current, float last) {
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
    _LastVignetteAmmount = VignetteAmount;
    _LastAberration = Aberration;
    m.SetFloat(_VignetteAmmountId, VignetteAmount);
    m.SetFloat(_VignettePowerId, VignettePower);
    engine::Graphics::Blit(sources.empty() ? nullptr : sources[0], destination, &m);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ColorCorrectionModule)
