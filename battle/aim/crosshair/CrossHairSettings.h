#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle::aim {

// The crosshair's colours and the factors of its ring and spread ("Config/CrossHairSettings").
class CrossHairSettings final : public core::Settings {
    FOX_CLASS(CrossHairSettings, "Settings.GamePlay.CrossHair.CrossHairSettings", core::Settings)
public:
    float MaxGlowSize = 60.0f;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color AimColor{1, 0.2f, 0.2f, 1};
    engine::Color GlowEndColor{1, 0.8f, 0.2f, 1};
    engine::Color TakedColor{1, 1, 1, 1};
    engine::Color ThrowedColor{1, 0.3f, 0.2f, 1};
    float SpreadFactorA = 100.0f;
    float SpreadFactorB = 20.0f;
    float GlowFactorA = 40.0f;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::battle::aim
