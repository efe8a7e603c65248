#include "battle/common/settings/AimSettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle::aim {

using matchnet::json::Read;

#define FOX_READ(field) Read(data, #field, field)

void SensitivitySettings::ReadJson(const nlohmann::json& data) {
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
