#include "battle/consumables/grenades/GrenadeViews.h"

#include <nlohmann/json.hpp>

#include "battle/weapons/damage/DamageDistributionCurve.h"
#include "match-network/items/ItemConfigJson.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "shared-logic/definitions/DefinitionObjects.h"

namespace fox::battle::consumables {

void GrenadeTechData::ReadJson(const nlohmann::json& data) {
    matchnet::json::Read(data, "DeconstructionTime", DeconstructionTime);
    matchnet::json::Read(data, "MinDelay", MinDelay);
    if (data.contains("TrajectorySettings")) TrajectorySettings.ReadJson(data.at("TrajectorySettings"));
}

void DamageDistributionAsset::ReadJson(const nlohmann::json& data) {
    matchnet::json::Read(data, "Curve", Curve);
}

float GrenadeArmorMod(const shared::ItemDamageDef& def) {
    return def.ArmorDamageMod ? protocol::DefinitionExtensions::GetArmorDamageMod(def, nullptr) : 1.0f;
}

const engine::AnimationCurve* DistributionOf(const shared::ItemDamageDef& def) {
    if (auto curve = shared::DefinitionObjects::DamageDistribution<weapons::DamageDistributionCurve>(def))
        return &curve->Curve;
    auto loaded = shared::DefinitionObjects::DamageDistribution<matchnet::LoadedResource>(def);
    auto* asset = loaded ? dynamic_cast<DamageDistributionAsset*>(loaded->Resource.get()) : nullptr;
    return asset ? &asset->Curve : nullptr;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::GrenadeView)
FOX_TYPE(fox::battle::consumables::GrenadeObjectViewData)
FOX_TYPE(fox::battle::consumables::GrenadeRootView)
FOX_TYPE(fox::battle::consumables::GrenadeHitCheckPointView)
FOX_TYPE(fox::battle::consumables::GrenadeTargetView)
FOX_TYPE(fox::battle::consumables::GrenadeHitVfxRootView)
FOX_TYPE(fox::battle::consumables::GrenadeTechData)
FOX_TYPE(fox::battle::consumables::DamageDistributionAsset)
