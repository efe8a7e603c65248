#pragma once

#include <cstdint>
#include <vector>

#include "core/scene-settings/SceneSettings.h"
#include "engine/core/Ref.h"
#include "engine/render/LensFlare.h"

namespace fox::core {

// Switches the scene's lens flares on at graphics level _Level and above, off below, once when the
// scene starts; the walk stops at the first empty entry. Without a settings service the flares stay.
class LensFlareSettings final : public SceneSettings {
    FOX_CLASS(LensFlareSettings, "QM.Rendering.LensFlareSettings", SceneSettings)
public:
    std::vector<engine::Ref<engine::LensFlare>> _LensFlares;
    std::int32_t _Level = 2;
    std::int32_t _CurrentLevel = 0;

protected:
    void OnApplySettings() override;
};

}  // namespace fox::core
