/*
 * Holds the parameter names as the animators spell them, so that the reactions in
 * UnitActionAnimatorProcessor share one spelling. The string is what counts, not the field name: a
 * string that no animator declares makes the write do nothing.
 */
#pragma once

#include <string>

namespace fox::battle {

// The action parameters every unit, first-person and weapon-model animator declares under these names.
struct AnimatorParametersNames {
    std::string GunShoot = "Gun_Shoot";
    std::string UpperBodyShootWeaponId = "UpperBody_ShootWeapon_ID";
    std::string Reload = "Reload";
    std::string ForceIdle = "ForceIdle";
    std::string IsPartialReloading = "IsPartialReloading";
    std::string ReloadId = "ReloadID";
    std::string PistolSelect = "Pistol_Select";
    std::string GrenadeSelect = "Grenade_Select";
    std::string GrenadeTimeout = "Grenade_Timeout";
    // The field and its string differ: removing a gun switches on the bool "EquipItem".
    std::string Remove = "EquipItem";
    std::string ForceSwitchWeapon = "ForceSwitchWeapon";
    std::string EquipItemId = "EquipItemID";
    std::string IsGrounded = "IsGrounded";
    std::string Height = "Height";
    std::string VerticalVelocity = "VerticalVelocity";
    std::string ColliderHeight = "ColliderHeight";
    // Melee is driven by the "Knife_Activate" parameter.
    std::string Melee_Activate = "Knife_Activate";
    std::string Run = "run";
    std::string Aim = "Aim";
    std::string IsAiming = "IsAiming";
    std::string IsCrouching = "IsCrouching";
    std::string Tackle = "Tackle";
    std::string AimingTrigger = "AimingTrigger";
    std::string Heal_Activate = "Heal_Activate";
    std::string HitTrigger = "HitTrigger";
    std::string HitX = "HitX";
    std::string HitZ = "HitZ";
    std::string HitSector = "HitSector";
    std::string GunId = "GunId";
    // Written as a float that carries the gun id, next to the integer GunId.
    std::string MoveSetId = "MoveSet_ID";
    std::string WeaponInertiaX = "WeaponInertiaX";
    std::string WeaponInertiaY = "WeaponInertiaY";
    std::string InBattle = "InBattle";
    std::string IsDead = "IsDead";
    std::string IsRunning = "IsRunning";
    // ShutDown sets this one to true last, whatever its default is.
    std::string ClipIsFull = "ClipIsFull";
};

}  // namespace fox::battle
