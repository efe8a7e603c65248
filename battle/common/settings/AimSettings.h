/*
 * Declares the aim feature's settings as plain records without logic of their own. Each class
 * gives its members initial values and then names them again in a FOX_TUNING_ASSET or FOX_SETTINGS
 * table, which is what the reading goes by. A new member therefore belongs in both places, or it
 * keeps its initial value whatever the data says. The classes do not refer to one another, so each
 * can be loaded and changed separately.
 */
#pragma once

#include <cstdint>

#include "battle/common/cameras/TransformNoise.h"
#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

// The aim feature's tuning records ("Config/<name>" assets read through core::SettingsGameService;
// the constructor values stand where no asset is given).
namespace fox::battle::aim {

class AimInputSettings final : public core::Settings {
    FOX_CLASS(AimInputSettings, "Settings.GamePlay.Aim.AimInputSettings", core::Settings)
public:
    // Unlike AimSettings, where most values start at zero, every field here has a nonzero default.
    float BaseSensitivity = 1.0f;
    float TouchDamping = 25.0f;
    float VerticalSensitivityMultiplier = 0.5f;
    float MinDelta = 0.01f;
    FOX_TUNING_ASSET(AimInputSettings, FOX_TUNING_FIELD(BaseSensitivity), FOX_TUNING_FIELD(TouchDamping),
                     FOX_TUNING_FIELD(VerticalSensitivityMultiplier), FOX_TUNING_FIELD(MinDelta))
};

class AimSettings final : public core::Settings {
    FOX_CLASS(AimSettings, "Settings.GamePlay.Aim.AimSettings", core::Settings)
public:
    // The horizontal and vertical axes carry the same ten values, tuned separately. All start at
    // zero, so they have no useful setting until an asset supplies one.
    float XMaxDelta = 0, XMinDelta = 0, XMaxOtherAxisDelta = 0, XSmoothTime = 0, XSmoothSpeed = 0, XSpeed = 0,
          XOnShootMod = 0, XShootModTime = 0, XMeleeMod = 0, XMeleeModTime = 0;
    float YMaxDelta = 0, YMinDelta = 0, YMaxOtherAxisDelta = 0, YSmoothTime = 0, YSmoothSpeed = 0, YSpeed = 0,
          YOnShootMod = 0, YShootModTime = 0, YMeleeMod = 0, YMeleeModTime = 0;
    // The pre-selection of detection: the dot of the view with the direction to a candidate.
    float TargetDotThreshold = 0;
    // The initial value 0.15 belongs to AimUIFadeTime; the two smoothing values before it start at
    // 0.
    float YSmooth = 0, XSmooth = 0, AimUIFadeTime = 0.15f;
    // This and the next two are whole numbers, unlike the floats around them, so they cannot hold
    // a fractional setting.
    std::int32_t ClampLower = 45;
    std::int32_t ClampUpper = 60;
    std::int32_t MaxAimDistance = 8;
    float AdditionalDistance = 10.0f;
    float AutoShotMod = 2.0f;
    float BufferSize = 10.0f;
    float MaxRotationDistanceToAim = 5.0f;
    // Lists every member declared above, including both axis groups; a value added for one axis
    // usually needs its twin here as well.
    FOX_TUNING_ASSET(AimSettings, FOX_TUNING_FIELD(XMaxDelta), FOX_TUNING_FIELD(XMinDelta),
                     FOX_TUNING_FIELD(XMaxOtherAxisDelta), FOX_TUNING_FIELD(XSmoothTime),
                     FOX_TUNING_FIELD(XSmoothSpeed), FOX_TUNING_FIELD(XSpeed), FOX_TUNING_FIELD(XOnShootMod),
                     FOX_TUNING_FIELD(XShootModTime), FOX_TUNING_FIELD(XMeleeMod),
                     FOX_TUNING_FIELD(XMeleeModTime), FOX_TUNING_FIELD(YMaxDelta),
                     FOX_TUNING_FIELD(YMinDelta), FOX_TUNING_FIELD(YMaxOtherAxisDelta),
                     FOX_TUNING_FIELD(YSmoothTime), FOX_TUNING_FIELD(YSmoothSpeed), FOX_TUNING_FIELD(YSpeed),
                     FOX_TUNING_FIELD(YOnShootMod), FOX_TUNING_FIELD(YShootModTime),
                     FOX_TUNING_FIELD(YMeleeMod), FOX_TUNING_FIELD(YMeleeModTime),
                     FOX_TUNING_FIELD(TargetDotThreshold), FOX_TUNING_FIELD(YSmooth),
                     FOX_TUNING_FIELD(XSmooth), FOX_TUNING_FIELD(AimUIFadeTime), FOX_TUNING_FIELD(ClampLower),
                     FOX_TUNING_FIELD(ClampUpper), FOX_TUNING_FIELD(MaxAimDistance),
                     FOX_TUNING_FIELD(AdditionalDistance), FOX_TUNING_FIELD(AutoShotMod),
                     FOX_TUNING_FIELD(BufferSize), FOX_TUNING_FIELD(MaxRotationDistanceToAim))
};

// How far the glow lowers the touch sensitivity (0 at no glow, the full drop at glow 100).
class SensitivitySettings final : public core::Settings {
    FOX_CLASS(SensitivitySettings, "Settings.GamePlay.Aim.SensitivitySettings", core::Settings)
public:
    // The two ends are set independently: a start above 0 means a drop even without glow. By
    // default the drop runs from 0 to 0.5.
    float StartGlowDropSensitivity = 0.0f;
    float FullGlowDropSensitivity = 0.5f;
    FOX_SETTINGS(SensitivitySettings, FOX_SETTING(StartGlowDropSensitivity),
                 FOX_SETTING(FullGlowDropSensitivity))
};

// How the local player's focused enemy is chosen.
class FocusSystemSettings final : public core::Settings {
    FOX_CLASS(FocusSystemSettings, "Gameplay.Features.Settings.FocusSystemSettings", core::Settings)
public:
    float DetectionAngle = 10.0f;
    float StickyFactor = 0.3f;
    // Equal defaults favour neither term by weight, but the real balance also depends on the
    // scales in which angle and distance are measured.
    float AngleWeightCof = 1.0f;
    float DistWeightCof = 1.0f;
    FOX_SETTINGS(FocusSystemSettings, FOX_SETTING(DetectionAngle), FOX_SETTING(StickyFactor),
                 FOX_SETTING(AngleWeightCof), FOX_SETTING(DistWeightCof))
};

// Settings for two kinds of aim assist, dynamic and static, each with its own switch and its own
// group of values.
class AimAssistSettings final : public core::Settings {
    FOX_CLASS(AimAssistSettings, "Settings.GamePlay.Aim.AimAssistSettings", core::Settings)
public:
    // Both switches start on while every force and coefficient below starts at 0, so the strength
    // has to come from the data.
    bool DynamicEnabled = true;
    bool StaticEnabled = true;
    float DynamicAssistForce = 0;
    float DynamicAssistIdleCoeff = 0;
    float DynamicAssistStartGlowCoeff = 0;
    float DynamicAssistFullGlowCoeff = 0;
    float StaticAssistForce = 0;
    float StaticAssistMaxDelta = 0;
    float StaticAssistResistCoeff = 0;
    FOX_SETTINGS(AimAssistSettings, FOX_SETTING(DynamicEnabled), FOX_SETTING(StaticEnabled),
                 FOX_SETTING(DynamicAssistForce), FOX_SETTING(DynamicAssistIdleCoeff),
                 FOX_SETTING(DynamicAssistStartGlowCoeff), FOX_SETTING(DynamicAssistFullGlowCoeff),
                 FOX_SETTING(StaticAssistForce), FOX_SETTING(StaticAssistMaxDelta),
                 FOX_SETTING(StaticAssistResistCoeff))
};

// The head bob of the first-person camera and its noise.
class HeadSettings final : public core::Settings {
    FOX_CLASS(HeadSettings, "Settings.GamePlay.Aim.HeadSettings", core::Settings)
public:
    bool Enabled = true;
    float HeadBobWeight = 1.0f;
    // The default is a fiftieth of the ordinary weight above (0.02 against 1.0), which leaves very
    // little bob while aiming.
    float HeadBobWeightAim = 0.02f;
    // Separate amounts for x and y, in step with the separate X and Y curves below.
    engine::Vector2 HeadBobAmount{0.11f, 0.08f};
    float HeadBobPeriod = 1.0f;
    // The three curves have no initial keys given here; their shape is expected from the asset.
    engine::AnimationCurve HeadBobCurveX;
    engine::AnimationCurve HeadBobCurveY;
    engine::AnimationCurve WeightMultiplierOverVelocity;
    // Starts at 0, so code that divides a velocity by it must allow for that when no asset is
    // given.
    float MaxVelocity = 0.0f;
    // The member has the same name as its type. Inside this class the plain name means the member,
    // so the type is written with its namespace.
    cameras::TransformNoiseSettings TransformNoiseSettings;
    // Besides plain numbers, this table covers a vector, curves and a nested record.
    FOX_TUNING_ASSET(HeadSettings, FOX_TUNING_FIELD(Enabled), FOX_TUNING_FIELD(HeadBobWeight),
                     FOX_TUNING_FIELD(HeadBobWeightAim), FOX_TUNING_FIELD(HeadBobAmount),
                     FOX_TUNING_FIELD(HeadBobPeriod), FOX_TUNING_FIELD(HeadBobCurveX),
                     FOX_TUNING_FIELD(HeadBobCurveY), FOX_TUNING_FIELD(WeightMultiplierOverVelocity),
                     FOX_TUNING_FIELD(MaxVelocity), FOX_TUNING_FIELD(TransformNoiseSettings))
};

}  // namespace fox::battle::aim
