#pragma once

#include "core/settings/Settings.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

namespace fox::battle {

// How the clock and the score markers pulse near the end of a match ("Config/TimeAlarmSettings").
class TimeAlarmSettings final : public core::Settings {
    FOX_CLASS(TimeAlarmSettings, "GamePlay.TimeUi.TimeAlarmSettings", core::Settings)
public:
    // The pulse's alpha over one period (0..1).
    engine::AnimationCurve Curve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f),
                                 engine::Keyframe(1.0f, 0.0f)};
    engine::Color EnemyColor{1.0f, 0.2f, 0.2f, 1.0f};
    engine::Color AllyColor{0.2f, 0.5f, 1.0f, 1.0f};
    engine::Color NeutralColor{1.0f, 1.0f, 1.0f, 1.0f};
    float TimeThreshold = 30.0f;
    float PointsThresholdPercent = 7.0f;
    float Speed = 1.0f;

    FOX_SETTINGS(TimeAlarmSettings, FOX_SETTING(Curve), FOX_SETTING(EnemyColor), FOX_SETTING(AllyColor),
                 FOX_SETTING(NeutralColor), FOX_SETTING(TimeThreshold), FOX_SETTING(PointsThresholdPercent),
                 FOX_SETTING(Speed))
};

}  // namespace fox::battle
