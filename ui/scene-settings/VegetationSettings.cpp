/*
 * Publishes the vegetation textures, their size and a wind keyword as global shader state, once at
 * start and the keyword again whenever the graphics level changes.
 */
#include "ui/scene-settings/VegetationSettings.h"

#include "engine/render/Shader.h"

namespace fox::ui {

void VegetationSettings::Start() {
    if (!SettingsService) SettingsService = ResolveSettingsService();
    if (SettingsService)
        _windLevel = SettingsService->GetValue<std::int32_t>("GraphicsLevel")
                         ->Changed()
                         .Subscribe<&VegetationSettings::ApplyWindKeyword>(this);
    // Runs after the service is resolved, because OnApplySettings skips the keyword without it.
    ApplySettings(false);
}

void VegetationSettings::OnDestroy() {
    // Ends the subscription, which holds this object's pointer, before the base tears down.
    _windLevel.Reset();
    core::SceneSettings::OnDestroy();
}

void VegetationSettings::OnApplySettings() {
    engine::Shader::SetGlobalTexture("_GrassVariationTex", GrassVariationTex.get());
    engine::Shader::SetGlobalTexture("_TreeVariationTex", TreeVariationTex.get());
    // Without bounds both size values stay as they were.
    if (_Bounds) {
        engine::Shader::SetGlobalFloat("_GrassVariationSize", _Bounds->ArtworkBoundsSize);
        engine::Shader::SetGlobalFloat("_TreeVariationSize", _Bounds->ArtworkBoundsSize);
    }
    if (SettingsService) ApplyWindKeyword(CurrentGraphicsLevel());
}

void VegetationSettings::ApplyWindKeyword(std::int32_t level) {
    // Levels 0 and 1 switch the keyword off; 2 and above switch it on.
    if (level < 2)
        engine::Shader::DisableKeyword(WindSupportedKeyword);
    else
        engine::Shader::EnableKeyword(WindSupportedKeyword);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::VegetationSettings)
