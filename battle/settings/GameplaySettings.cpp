/*
 * Loads the gameplay settings from JSON, with one ReadJson per settings class, each filling its
 * own object and sharing no state with the others. Plain values go through the matchnet::json Read
 * helper, which gets the key and the field to fill; TackleRaycastOffset goes through the local
 * ReadVector, and DamageMods is rebuilt entry by entry. The key strings are the contract with the
 * data and match the field names letter for letter, so renaming a field must leave its key alone
 * unless the data changes too.
 */
#include "battle/settings/GameplaySettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle {

namespace {

using matchnet::json::Read;

// [x, y, z]; absent keeps the field.
void ReadVector(const nlohmann::json& data, const char* key, engine::Vector3& field) {
    // A key that is present but null passes this test and then throws at the first element.
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    // At least three elements are needed: [1, 2] throws at index 2, and elements past the third
    // are ignored. The vector is complete before it is assigned, so a throw leaves the old field
    // whole.
    field = engine::Vector3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
}

}  // namespace

void MovementSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "MaxVelocityChange", MaxVelocityChange);
    Read(data, "RunDelay", RunDelay);
    Read(data, "RunShootDelay", RunShootDelay);
    Read(data, "StayLimit", StayLimit);
    Read(data, "WalkLimit", WalkLimit);
    Read(data, "RunAngle", RunAngle);
    Read(data, "DefaultWalkSpeed", DefaultWalkSpeed);
    Read(data, "DefaultRunSpeed", DefaultRunSpeed);
    Read(data, "DefaulAimSpeed", DefaulAimSpeed);
    Read(data, "StopSmooth", StopSmooth);
    Read(data, "CrouchHeightIdle", CrouchHeightIdle);
    Read(data, "CrouchHeightMove", CrouchHeightMove);
    Read(data, "CrouchTime", CrouchTime);
    Read(data, "CrouchWeaponZAngle", CrouchWeaponZAngle);
    Read(data, "CrouchWeaponRotationTime", CrouchWeaponRotationTime);
    // The spelling is part of the key: a corrected one would no longer match data written with
    // this one.
    Read(data, "TackleHeihgt", TackleHeihgt);
    Read(data, "TackleTime", TackleTime);
    Read(data, "TackleCurve", TackleCurve);
    Read(data, "SpeedDeltaThreshold", SpeedDeltaThreshold);
    Read(data, "MinSpeed", MinSpeed);
    Read(data, "TackleCooldown", TackleCooldown);
    ReadVector(data, "TackleRaycastOffset", TackleRaycastOffset);
    Read(data, "TackleRaycastDist", TackleRaycastDist);
}

void MovementBuffSettings::ReadJson(const nlohmann::json& data) {
    // The value and time keys begin with "Demage", the curve key with "Damage"; each has to match
    // the data exactly.
    Read(data, "DemageBuffValue", DemageBuffValue);
    Read(data, "DemageBuffTime", DemageBuffTime);
    Read(data, "DamageBuffCurve", DamageBuffCurve);
    Read(data, "CrouchBufffValue", CrouchBufffValue);
}

void GroundCheckSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "CheckTime", CheckTime);
    Read(data, "GroundMinHeight", GroundMinHeight);
}

void FpsCameraSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "ViewFov", ViewFov);
    Read(data, "WeaponFov", WeaponFov);
    Read(data, "RunViewFov", RunViewFov);
    Read(data, "RunWeaponFov", RunWeaponFov);
    Read(data, "RunFovChange", RunFovChange);
    Read(data, "AimFovChange", AimFovChange);
    Read(data, "TackleFov", TackleFov);
    Read(data, "TackleFovCurve", TackleFovCurve);
    Read(data, "ObstacleFovChange", ObstacleFovChange);
}

void AnimatorSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "SpeedSmoothTime", SpeedSmoothTime);
    Read(data, "HorizontalSmoothTime", HorizontalSmoothTime);
    Read(data, "VerticalSmoothTime", VerticalSmoothTime);
    Read(data, "RotationVerticalOnReloadResetSpeed", RotationVerticalOnReloadResetSpeed);
    Read(data, "ThirdPersonMaxAngleRatio", ThirdPersonMaxAngleRatio);
}

void DamageSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "HitPunchForce", HitPunchForce);
    Read(data, "MaxCurveRange", MaxCurveRange);
    if (data.contains("DamageMods")) {
        // A list in the data replaces the old one instead of adding to it: three entries in memory
        // and one in the JSON leave one. An empty array leaves none, and a missing key keeps the
        // old list.
        DamageMods.clear();
        for (const nlohmann::json& entry : data.at("DamageMods")) {
            // Made anew for each entry, so no value carries over from the entry before.
            DamageModByState mod;
            Read(entry, "WeaponGroup", mod.WeaponGroup);
            Read(entry, "AimMod", mod.AimMod);
            Read(entry, "DefaultMod", mod.DefaultMod);
            DamageMods.push_back(std::move(mod));
        }
    }
}

void AutoShootSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "PistolSwitchDistance", PistolSwitchDistance);
    Read(data, "ShootDistance", ShootDistance);
    Read(data, "GlowDistance", GlowDistance);
    Read(data, "StayGlowMod", StayGlowMod);
    Read(data, "WalkGlowMod", WalkGlowMod);
    Read(data, "CrouchGlowMod", CrouchGlowMod);
    Read(data, "TackleGlowMod", TackleGlowMod);
    Read(data, "RunGlowMod", RunGlowMod);
}

void MeleeSettings::ReadJson(const nlohmann::json& data) {
    // Keys are case-sensitive: this one has a capital after the underscore, the four below a small
    // letter.
    Read(data, "_MinDistance", _MinDistance);
    Read(data, "_minAngle", _minAngle);
    Read(data, "_time", _time);
    Read(data, "_delayBeforeAttack", _delayBeforeAttack);
    Read(data, "_autoAttackDelay", _autoAttackDelay);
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
