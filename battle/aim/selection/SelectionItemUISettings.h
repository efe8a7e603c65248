#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

namespace fox::battle::aim {

// The looks of the weapon nodes: opacity and frame colour selected and not, the ammunition colours
// and the low-ammo blink ("Config/SelectionItemUISettings").
class SelectionItemUISettings final : public core::Settings {
    FOX_CLASS(SelectionItemUISettings, "Settings.UI.SelectionItemUISettings", core::Settings)
public:
    float SelectedOpacity = 1.0f;
    engine::Color SelectedFrameColor{1, 1, 1, 1};
    float DeselectedOpacity = 0.4f;
    engine::Color DeselectedFrameColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color NormalAmmoColor{0, 0, 0, 0.5f};
    engine::Color LowAmmoColor{0.8f, 0.1f, 0.1f, 0.5f};
    float OneTickDuration = 0.25f;
    std::int32_t TickCount = 6;

    FOX_SETTINGS(SelectionItemUISettings, FOX_SETTING(SelectedOpacity), FOX_SETTING(DeselectedOpacity),
                 FOX_SETTING(OneTickDuration), FOX_SETTING(TickCount))
};

}  // namespace fox::battle::aim
