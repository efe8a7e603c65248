#pragma once

#include <cstdint>

#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"

// The aim feature's tuning records ("Config/<name>" assets read through core::SettingsGameService;
// the constructor values stand where no asset is given).
namespace fox::battle::aim {

class AimInputSettings final : public core::Settings {
    FOX_CLASS(AimInputSettings, "Settings.GamePlay.Aim.AimInputSettings", core::Settings)
public:
    float BaseSensitivity = 1.0f;
    float TouchDamping = 25.0f;
    float VerticalSensitivityMultiplier = 0.5f;
    float MinDelta = 0.01f;
    void ReadJson(const nlohmann::json& data) override;
};

class AimSettings final : public core::Settings {
    FOX_CLASS(AimSettings, "Settings.GamePlay.Aim.AimSettings", core::Settings)
public:
    float XMaxDelta = 0, XMinDelta = 0, XMaxOtherAxisDelta = 0, XSmoothTime = 0, XSmoothSpeed = 0, XSpeed = 0,
          XOnShootMod = 0, XShootModTime = 0, XMeleeMod = 0, XMeleeModTime = 0;
    float YMaxDelta = 0, YMinDelta = 0, YMaxOtherAxisDelta = 0, YSmoothTime = 0, YSmoothSpeed = 0, YSpeed = 0,
          YOnShootMod = 0, YShootModTime = 0, YMeleeMod = 0, YMeleeModTime = 0;
    // The pre-selection of detection: the dot of the view with the direction to a candidate.
    float TargetDotThreshold = 0.5f;
    float YSmooth = 0, XSmooth = 0, AimUIFadeTime = 0.2f;
    std::int32_t ClampLower = 80;
    std::int32_t ClampUpper = 80;
    std::int32_t MaxAimDistance = 10;
    float AdditionalDistance = 5.0f;
    float AutoShotMod = 1.0f;
    float BufferSize = 0;
    float MaxRotationDistanceToAim = 1.0f;
    void ReadJson(const nlohmann::json& data) override;
};

// How far the glow lowers the touch sensitivity (0 at no glow, the full drop at glow 100).
class SensitivitySettings final : public core::Settings {
    FOX_CLASS(SensitivitySettings, "Settings.GamePlay.Aim.SensitivitySettings", core::Settings)
public:
    float StartGlowDropSensitivity = 0.0f;
    float FullGlowDropSensitivity = 0.5f;
    void ReadJson(const nlohmann::json& data) override;
};

// How the local player's focused enemy is chosen.
class FocusSystemSettings final : public core::Settings {
    FOX_CLASS(FocusSystemSettings, "Gameplay.Features.Settings.FocusSystemSettings", core::Settings)
public:
    float DetectionAngle = 10.0f;
    float StickyFactor = 0.3f;
    float AngleWeightCof = 1.0f;
    float DistWeightCof = 1.0f;
    void ReadJson(const nlohmann::json& data) override;
};

class AimAssistSettings final : public core::Settings {
    FOX_CLASS(AimAssistSettings, "Settings.GamePlay.Aim.AimAssistSettings", core::Settings)
public:
    bool DynamicEnabled = true;
    bool StaticEnabled = true;
    float DynamicAssistForce = 0;
    float DynamicAssistIdleCoeff = 0;
    float DynamicAssistStartGlowCoeff = 0;
    float DynamicAssistFullGlowCoeff = 0;
    float StaticAssistForce = 0;
    float StaticAssistMaxDelta = 0;
    float StaticAssistResistCoeff = 0;
    void ReadJson(const nlohmann::json& data) override;
};

// Head-bob tuning, passed through to no aim controller.
class HeadSettings final : public core::Settings {
    FOX_CLASS(HeadSettings, "Settings.GamePlay.Aim.HeadSettings", core::Settings)
public:
};

}  // namespace fox::battle::aim
