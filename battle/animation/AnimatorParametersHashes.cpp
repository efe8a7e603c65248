/*
 * Builds the table from parameter name to animator id once, at construction, so that the action
 * code can look ids up instead of hashing on each write.
 */
#include "battle/animation/AnimatorParametersHashes.h"

#include "engine/animation/Animator.h"

namespace fox::battle {

AnimatorParametersHashes::AnimatorParametersHashes() {
    // Every string in AnimatorParametersNames must also stand here, spelled the same: SetFloat
    // ignores a name missing from this table, and the LiveLocalSignal reaction leaves such a bool
    // as it is. Input, Horizontal and Vertical are listed for ShutDown, which zeroes them by
    // literal name.
    static constexpr const char* kNames[] = {
        "Input",
        "Horizontal",
        "Vertical",
        "Gun_Shoot",
        "UpperBody_ShootWeapon_ID",
        "Reload",
        "ForceIdle",
        "IsPartialReloading",
        "ReloadID",
        "Pistol_Select",
        "Grenade_Select",
        "Grenade_Timeout",
        "EquipItem",
        "ForceSwitchWeapon",
        "EquipItemID",
        "IsGrounded",
        "Height",
        "VerticalVelocity",
        "ColliderHeight",
        "Knife_Activate",
        "run",
        "Aim",
        "IsAiming",
        "IsCrouching",
        "Tackle",
        "AimingTrigger",
        "Heal_Activate",
        "HitTrigger",
        "HitX",
        "HitZ",
        "HitSector",
        "GunId",
        "MoveSet_ID",
        "WeaponInertiaX",
        "WeaponInertiaY",
        "InBattle",
        "IsDead",
        "IsRunning",
        "ClipIsFull",
        "MenuIdleActive",
        "Drop",
    };
    for (const char* name : kNames) Hashes.Add(name, engine::Animator::StringToHash(name));
}

}  // namespace fox::battle
