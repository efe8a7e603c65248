/*
 * Holds the default tuning values for unit widgets, each a plain field with an initial value. The
 * same nine names are repeated in the tuning list at the end of the class, so a renamed or removed
 * field has to change in both places.
 */
#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::battle {

// How the unit widgets check visibility, scale and fade with distance, and how wide they are seen.
class UISettings final : public core::Settings {
    FOX_CLASS(UISettings, "Settings.GamePlay.UI.UISettings", core::Settings)
public:
    float MaxVisibilityCheckTime = 0.6f;
    float MinVisibilityTime = 0.4f;
    float LerpTime = 0.8f;
    float FullSizeDist = 5.0f;
    // Larger than FullSizeDist, because it is the distance that goes with the smallest size, not
    // the smallest distance.
    float MinSizeDist = 15.0f;
    float MinUISize = 0.65f;
    float MaxOpacity = 1.0f;
    float MinOpacity = 0.5f;
    float WidgetVisibilityAngle = 35.0f;
    FOX_TUNING_ASSET(UISettings, FOX_TUNING_FIELD(MaxVisibilityCheckTime),
                     FOX_TUNING_FIELD(MinVisibilityTime), FOX_TUNING_FIELD(LerpTime),
                     FOX_TUNING_FIELD(FullSizeDist), FOX_TUNING_FIELD(MinSizeDist),
                     FOX_TUNING_FIELD(MinUISize), FOX_TUNING_FIELD(MaxOpacity), FOX_TUNING_FIELD(MinOpacity),
                     FOX_TUNING_FIELD(WidgetVisibilityAngle))
};

}  // namespace fox::battle
