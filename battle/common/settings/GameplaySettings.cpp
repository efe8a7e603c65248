#include "battle/common/settings/GameplaySettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle {

using matchnet::json::Read;

void GroundCheckSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "CheckTime", CheckTime);
    Read(data, "GroundMinHeight", GroundMinHeight);
}

void StateTransactionSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "GrenadeThrowOutTime", GrenadeThrowOutTime);
    Read(data, "RunToFireTime", RunToFireTime);
    Read(data, "HealOutTime", HealOutTime);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::MovementSettings)
FOX_TYPE(fox::battle::MovementBuffSettings)
FOX_TYPE(fox::battle::GroundCheckSettings)
FOX_TYPE(fox::battle::FpsCameraSettings)
FOX_TYPE(fox::battle::AnimatorSettings)
FOX_TYPE(fox::battle::DamageSettings)
FOX_TYPE(fox::battle::AutoShootSettings)
FOX_TYPE(fox::battle::MeleeSettings)
FOX_TYPE(fox::battle::StateTransactionSettings)
