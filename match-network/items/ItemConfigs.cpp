#include "match-network/items/ItemConfigs.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemHeatDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"

namespace fox::matchnet {

using json::Read;

void RegisterItemConfigTypes() {
    for (const rt::Type* type : {&rt::TypeOf<ItemAimingConfig>(), &rt::TypeOf<ItemArsenalPreviewConfig>(),
                                 &rt::TypeOf<ItemAudioLibraryNameConfig>(), &rt::TypeOf<ItemBundleConfig>(),
                                 &rt::TypeOf<ItemCameraRecoilConfig>(),
                                 &rt::TypeOf<ItemDefaultUpgradesConfig>(), &rt::TypeOf<ItemGamePlayConfig>(),
                                 &rt::TypeOf<ItemHeatConfig>(), &rt::TypeOf<ItemPreReloadDelayConfig>(),
                                 &rt::TypeOf<ItemPrefabConfig>(), &rt::TypeOf<ItemRecoilConfig>(),
                                 &rt::TypeOf<ItemRestPositionConfig>(), &rt::TypeOf<ItemSpreadConfig>(),
                                 &rt::TypeOf<ItemTestConfig>(), &rt::TypeOf<ItemVisualNameConfig>()})
        (void)type;
}

const rt::Type* ItemAimingConfig::DefType() const {
    return &rt::TypeOf<shared::ItemAimingDef>();
}
void ItemAimingConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Sensitivity", Sensitivity);
    Read(data, "Depth", Depth);
    Read(data, "InputMod", InputMod);
    Read(data, "Speed", Speed);
    Read(data, "MaxXAngle", MaxXAngle);
    Read(data, "MaxYAngle", MaxYAngle);
    Read(data, "InertialPositionMultiplier", InertialPositionMultiplier);
    Read(data, "SmoothTime", SmoothTime);
}

void ItemArsenalPreviewConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "CameraPreviewPosition", CameraPreviewPosition);
    Read(data, "UpgradeProcessOffset", UpgradeProcessOffset);
}

const rt::Type* ItemAudioLibraryNameConfig::DefType() const {
    return &rt::TypeOf<shared::ItemVisualNameDef>();
}
void ItemAudioLibraryNameConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Name", Name);
}

void ItemBundleConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "NecessaryBundles", NecessaryBundles);
}

const rt::Type* ItemCameraRecoilConfig::DefType() const {
    return &rt::TypeOf<shared::ItemCameraRecoilDef>();
}
void ItemCameraRecoilConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Delta", Delta);
    Read(data, "ReturnSpeed", ReturnSpeed);
    Read(data, "DeltaMults", DeltaMults);
    Read(data, "SpeedMults", SpeedMults);
    for (auto [key, force] :
         {std::pair{"NormalCameraForce", &NormalCameraForce}, {"AimCameraForce", &AimCameraForce}}) {
        if (!data.contains(key)) continue;
        const auto& value = data.at(key);
        Read(value, "RotateForce", force->RotateForce);
        Read(value, "MoveForce", force->MoveForce);
        Read(value, "PushSmooth", force->PushSmooth);
        Read(value, "ReturnSmooth", force->ReturnSmooth);
    }
}

const rt::Type* ItemGamePlayConfig::DefType() const {
    return &rt::TypeOf<shared::ItemGamePlayDef>();
}
void ItemGamePlayConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "GamePlayDataActivator", GamePlayDataActivator);
}

const rt::Type* ItemHeatConfig::DefType() const {
    return &rt::TypeOf<shared::ItemHeatDef>();
}
void ItemHeatConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "HeatingTime", HeatingTime);
    Read(data, "CoolingTime", CoolingTime);
    Read(data, "TriggerMul", TriggerMul);
    Read(data, "HeatingTimeMults", HeatingTimeMults);
    Read(data, "CoolingSpeedMults", CoolingSpeedMults);
}

void ItemPreReloadDelayConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Delay", Delay);
}

const rt::Type* ItemPrefabConfig::DefType() const {
    return &rt::TypeOf<shared::ItemPrefabDef>();
}
void ItemPrefabConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "PrefabPath", PrefabPath);
}

const rt::Type* ItemRecoilConfig::DefType() const {
    return &rt::TypeOf<shared::ItemRecoilDef>();
}
void ItemRecoilConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "IsActive", IsActive);
    Read(data, "GunMinRotationRecoil", GunMinRotationRecoil);
    Read(data, "GunMinHeatedRotationRecoil", GunMinHeatedRotationRecoil);
    Read(data, "GunMaxRotationRecoil", GunMaxRotationRecoil);
    Read(data, "GunMinMoveRecoil", GunMinMoveRecoil);
    Read(data, "GunMinHeatedMoveRecoil", GunMinHeatedMoveRecoil);
    Read(data, "GunMaxMoveRecoil", GunMaxMoveRecoil);
    Read(data, "GunRecoilApplyTime", GunRecoilApplyTime);
    Read(data, "GunRotationHandleThreshold", GunRotationHandleThreshold);
    Read(data, "GunRotationHandleBaseSpeed", GunRotationHandleBaseSpeed);
    Read(data, "RotationHandleDistribution", RotationHandleDistribution);
    Read(data, "GunMoveHandleThreshold", GunMoveHandleThreshold);
    Read(data, "GunMoveHandleBaseSpeed", GunMoveHandleBaseSpeed);
    Read(data, "MoveHandleDistribution", MoveHandleDistribution);
    Read(data, "GunAimRotationRecoilMod", GunAimRotationRecoilMod);
    Read(data, "GunAimMoveRecoilMod", GunAimMoveRecoilMod);
}

const rt::Type* ItemRestPositionConfig::DefType() const {
    return &rt::TypeOf<shared::ItemRestPositionDef>();
}
void ItemRestPositionConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Position", Position);
    Read(data, "Rotation", Rotation);
}

const rt::Type* ItemSpreadConfig::DefType() const {
    return &rt::TypeOf<shared::ItemSpreadDef>();
}
void ItemSpreadConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "MinimumSpread", MinimumSpread);
    Read(data, "MaxHeatSpread", MaxHeatSpread);
    Read(data, "CrouchSpreadMod", CrouchSpreadMod);
    Read(data, "MoveSpreadMod", MoveSpreadMod);
    Read(data, "AimSpreadMod", AimSpreadMod);
    Read(data, "SpreadHeatOnShot", SpreadHeatOnShot);
    Read(data, "SpreadCooling", SpreadCooling);
    Read(data, "IsActive", IsActive);
}

const rt::Type* ItemVisualNameConfig::DefType() const {
    return &rt::TypeOf<shared::ItemVisualNameDef>();
}
void ItemVisualNameConfig::ReadJson(const nlohmann::json& data) {
    Read(data, "Name", Name);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ItemAimingConfig)
FOX_TYPE(fox::matchnet::ItemArsenalPreviewConfig)
FOX_TYPE(fox::matchnet::ItemAudioLibraryNameConfig)
FOX_TYPE(fox::matchnet::ItemBundleConfig)
FOX_TYPE(fox::matchnet::ItemCameraRecoilConfig)
FOX_TYPE(fox::matchnet::ItemGamePlayConfig)
FOX_TYPE(fox::matchnet::ItemHeatConfig)
FOX_TYPE(fox::matchnet::ItemPreReloadDelayConfig)
FOX_TYPE(fox::matchnet::ItemPrefabConfig)
FOX_TYPE(fox::matchnet::ItemRecoilConfig)
FOX_TYPE(fox::matchnet::ItemRestPositionConfig)
FOX_TYPE(fox::matchnet::ItemSpreadConfig)
FOX_TYPE(fox::matchnet::ItemVisualNameConfig)
