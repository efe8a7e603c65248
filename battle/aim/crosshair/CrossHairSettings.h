/*
 * Keeps the crosshair's tuning values as plain public fields with built-in defaults. The macro at
 * the end of the class names the same fields again, so the declarations and that list have to stay
 * in step.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle::aim {

// The crosshair's colours and the factors of its ring and spread ("Config/CrossHairSettings").
class CrossHairSettings final : public core::Settings {
    FOX_CLASS(CrossHairSettings, "Settings.GamePlay.Aim.CrossHairSettings", core::Settings)
public:
    float MaxGlowSize = 50.0f;
    // This and the other colours start as black with zero alpha, so they are invisible until real
    // values are set.
    engine::Color NormalColor{0, 0, 0, 0};
    engine::Color AimColor{0, 0, 0, 0};
    engine::Color GlowEndColor{0, 0, 0, 0};
    engine::Color TakedColor{0, 0, 0, 0};
    engine::Color ThrowedColor{0, 0, 0, 0};
    float SpreadFactorA = 32.5f;
    float SpreadFactorB = 10.0f;
    float GlowFactorA = 10.0f;
    // A field added above needs its own entry here too.
    FOX_TUNING_ASSET(CrossHairSettings, FOX_TUNING_FIELD(MaxGlowSize), FOX_TUNING_FIELD(NormalColor),
                     FOX_TUNING_FIELD(AimColor), FOX_TUNING_FIELD(GlowEndColor), FOX_TUNING_FIELD(TakedColor),
                     FOX_TUNING_FIELD(ThrowedColor), FOX_TUNING_FIELD(SpreadFactorA),
                     FOX_TUNING_FIELD(SpreadFactorB), FOX_TUNING_FIELD(GlowFactorA))
};

}  // namespace fox::battle::aim
