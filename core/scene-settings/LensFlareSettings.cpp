/*
 * Compares the graphics level with a threshold and enables or disables the listed flares by the
 * result.
 */
#include "core/scene-settings/LensFlareSettings.h"

namespace fox::core {

void LensFlareSettings::OnApplySettings() {
    if (!SettingsService) return;
    _CurrentLevel = CurrentGraphicsLevel();
    for (const auto& flare : _LensFlares) {
        if (!flare) break;
        flare->set_enabled(_CurrentLevel >= _Level);
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::LensFlareSettings)
