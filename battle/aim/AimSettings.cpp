/*
 * Fills the aim tuning records from parsed JSON, with one ReadJson for each record that has
 * fields. Every line goes through a local macro that uses the member's own name as the JSON key. A
 * field added to the header therefore stays at its initial value until it gets a line here.
 */
#include "battle/aim/AimSettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle::aim {

using matchnet::json::Read;

// The key is the member name turned into a string, so renaming a member also renames the key its
// asset must use. The macro relies on the parameter being called data.
#define FOX_READ(field) Read(data, #field, field)

void AimInputSettings::ReadJson(const nlohmann::json& data) {
    FOX_READ(BaseSensitivity);
    FOX_READ(TouchDamping);
    FOX_READ(VerticalSensitivityMultiplier);
    // UserAimInputController copies this into the look data each frame.
    FOX_READ(MinDelta);
}

void AimSettings::ReadJson(const nlohmann::json& data) {
    FOX_READ(XMaxDelta);
    FOX_READ(XMinDelta);
    FOX_READ(XMaxOtherAxisDelta);
    FOX_READ(XSmoothTime);
    FOX_READ(XSmoothSpeed);
    FOX_READ(XSpeed);
    FOX_READ(XOnShootMod);
    FOX_READ(XShootModTime);
    FOX_READ(XMeleeMod);
    FOX_READ(XMeleeModTime);
    FOX_READ(YMaxDelta);
    FOX_READ(YMinDelta);
    FOX_READ(YMaxOtherAxisDelta);
    FOX_READ(YSmoothTime);
    FOX_READ(YSmoothSpeed);
    FOX_READ(YSpeed);
    FOX_READ(YOnShootMod);
    FOX_READ(YShootModTime);
    FOX_READ(YMeleeMod);
    FOX_READ(YMeleeModTime);
    FOX_READ(TargetDotThreshold);
    FOX_READ(YSmooth);
    FOX_READ(XSmooth);
    FOX_READ(AimUIFadeTime);
    // Both limits are degrees given as magnitudes; AimResultController negates the lower one, so
    // 80 here means a pitch of -80.
    FOX_READ(ClampLower);
    FOX_READ(ClampUpper);
    FOX_READ(MaxAimDistance);
    FOX_READ(AdditionalDistance);
    FOX_READ(AutoShotMod);
    FOX_READ(BufferSize);
    FOX_READ(MaxRotationDistanceToAim);
}

void SensitivitySettings::ReadJson(const nlohmann::json& data) {
    // Both drops are fractions taken off the input: 0.5 leaves half of it. GlowDrop blends from
    // the first to the second as glow goes from 0 to 100.
    FOX_READ(StartGlowDropSensitivity);
    FOX_READ(FullGlowDropSensitivity);
}

void FocusSystemSettings::ReadJson(const nlohmann::json& data) {
    FOX_READ(DetectionAngle);
    FOX_READ(StickyFactor);
    FOX_READ(AngleWeightCof);
    FOX_READ(DistWeightCof);
}

void AimAssistSettings::ReadJson(const nlohmann::json& data) {
    // One record serves both assist processors, which share the same instance.
    FOX_READ(DynamicEnabled);
    FOX_READ(StaticEnabled);
    FOX_READ(DynamicAssistForce);
    FOX_READ(DynamicAssistIdleCoeff);
    FOX_READ(DynamicAssistStartGlowCoeff);
    FOX_READ(DynamicAssistFullGlowCoeff);
    FOX_READ(StaticAssistForce);
    FOX_READ(StaticAssistMaxDelta);
    FOX_READ(StaticAssistResistCoeff);
}

#undef FOX_READ

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::AimAssistSettings)
FOX_TYPE(fox::battle::aim::AimInputSettings)
FOX_TYPE(fox::battle::aim::AimSettings)
FOX_TYPE(fox::battle::aim::FocusSystemSettings)
FOX_TYPE(fox::battle::aim::SensitivitySettings)

FOX_TYPE(fox::battle::aim::HeadSettings)
