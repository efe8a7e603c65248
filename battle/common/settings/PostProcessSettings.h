#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle {

// The tuning of the health and hit screen effects ("Config/PostProcessSettings"); members the asset
// leaves out keep these defaults.
class PostProcessSettings final : public core::Settings {
    FOX_CLASS(PostProcessSettings, "Settings.GamePlay.Aberrations.PostProcessSettings", core::Settings)
public:
    float MaxDesaturation = 0.95f;
    // Aberration lost per second.
    float AberrationSpeed = 2.0f;
    // The hit flash's factor.
    float AberrationModA = 1.0f;
    float AberrationModB = 0.0f;
    float AberrationModC = 1.0f;
    float DesaturationModA = 1.0f;
    float FadeDuration = 1.0f;

    FOX_TUNING_ASSET(PostProcessSettings, FOX_TUNING_FIELD(MaxDesaturation),
                     FOX_TUNING_FIELD(AberrationSpeed), FOX_TUNING_FIELD(AberrationModA),
                     FOX_TUNING_FIELD(AberrationModB), FOX_TUNING_FIELD(AberrationModC),
                     FOX_TUNING_FIELD(DesaturationModA), FOX_TUNING_FIELD(FadeDuration))
};

}  // namespace fox::battle
