/*
 * Pairs a time with a curve for each direction of the immortality look, so that fading in and
 * fading out can be tuned apart. Both times start at 1, and the curves are default-constructed.
 */
#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"

namespace fox::core {

// How the immortality look fades in and out.
class GodModeSettings final : public Settings {
    FOX_CLASS(GodModeSettings, "Settings.GamePlay.FeedBack.GodModeSettings", Settings)
public:
    float EnableTime = 1.0f;
    engine::AnimationCurve EnableCurve;
    float DisableTime = 1.0f;
    engine::AnimationCurve DisableCurve;
    FOX_TUNING_ASSET(GodModeSettings, FOX_TUNING_FIELD(EnableTime), FOX_TUNING_FIELD(EnableCurve),
                     FOX_TUNING_FIELD(DisableTime), FOX_TUNING_FIELD(DisableCurve))
};

}  // namespace fox::core
