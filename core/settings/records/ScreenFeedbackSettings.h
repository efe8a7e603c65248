#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"

namespace fox::core {

// The scale and alpha of the screen's hit feedback over its life.
class ScreenFeedbackSettings final : public Settings {
    FOX_CLASS(ScreenFeedbackSettings, "Settings.GamePlay.FeedBack.ScreenFeedbackSettings", Settings)
public:
    engine::AnimationCurve ScaleCurve;
    engine::AnimationCurve AlphaCurve;
    FOX_TUNING_ASSET(ScreenFeedbackSettings, FOX_TUNING_FIELD(ScaleCurve), FOX_TUNING_FIELD(AlphaCurve))
};

}  // namespace fox::core
