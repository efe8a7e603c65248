/*
 * Holds the tunable numbers and curves of a battle as plain records, from movement and camera to
 * damage and melee. Each record pairs fields that carry their defaults with a closing macro list
 * that names the same fields, so a new value needs both a declaration and a list entry. The
 * records neither refer to each other nor check their values. Only MeleeSettings adds logic, a cap
 * applied when its delay is read.
 */
#pragma once

#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/SettingsFields.h"

// The battle's tuning records (the movement sync values are matchnet::SyncSettings). Each is an asset under
// "Config/<name>" read by the settings service; without the asset, or for a member the asset leaves out, the
// defaults below hold.
namespace fox::battle {

class MovementSettings final : public core::Settings {
    FOX_CLASS(MovementSettings, "Settings.GamePlay.Movement.MovementSettings", core::Settings)
public:
    float MaxVelocityChange = 10.0f;
    float RunDelay = 0.75f;
    float RunShootDelay = 0.2f;
    // StayLimit and WalkLimit fall back to their defaults separately. An asset that sets only
    // StayLimit, say to 0.9, leaves WalkLimit at 0.8 and so puts the two out of order; change them
    // together.
    float StayLimit = 0.2f;
    float WalkLimit = 0.8f;
    float RunAngle = 30.0f;
    float DefaultWalkSpeed = 0.5f;
    float DefaultRunSpeed = 1.0f;
    float DefaulAimSpeed = 0.1f;
    float StopSmooth = 1.228f;
    // The idle and moving crouch heights are separate fields that merely start equal. An asset
    // that sets only one of them makes the two differ.
    float CrouchHeightIdle = -0.53f;
    float CrouchHeightMove = -0.53f;
    float CrouchTime = 0.3f;
    float CrouchWeaponZAngle = 20.0f;
    float CrouchWeaponRotationTime = 0.05f;
    // Negative like the crouch heights, and by default lower than they are: -0.64 against -0.53.
    float TackleHeihgt = -0.64f;
    float TackleTime = 1.0f;
    // The only curve in these records that starts with keys of its own: it rises from 0 at 0 to 1
    // at 1. The other curves are default-constructed, so their shape has to come from an asset.
    engine::AnimationCurve TackleCurve{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f)};
    float SpeedDeltaThreshold = 0.5f;
    float MinSpeed = 1.5f;
    float TackleCooldown = 0.09f;
    engine::Vector3 TackleRaycastOffset;
    float TackleRaycastDist = 0.5f;

    // The entries name the members themselves, so a renamed field must be renamed here too, with
    // exactly the same spelling.
    FOX_TUNING_ASSET(MovementSettings, FOX_TUNING_FIELD(MaxVelocityChange), FOX_TUNING_FIELD(RunDelay),
                     FOX_TUNING_FIELD(RunShootDelay), FOX_TUNING_FIELD(StayLimit),
                     FOX_TUNING_FIELD(WalkLimit), FOX_TUNING_FIELD(RunAngle),
                     FOX_TUNING_FIELD(DefaultWalkSpeed), FOX_TUNING_FIELD(DefaultRunSpeed),
                     FOX_TUNING_FIELD(DefaulAimSpeed), FOX_TUNING_FIELD(StopSmooth),
                     FOX_TUNING_FIELD(CrouchHeightIdle), FOX_TUNING_FIELD(CrouchHeightMove),
                     FOX_TUNING_FIELD(CrouchTime), FOX_TUNING_FIELD(CrouchWeaponZAngle),
                     FOX_TUNING_FIELD(CrouchWeaponRotationTime), FOX_TUNING_FIELD(TackleHeihgt),
                     FOX_TUNING_FIELD(TackleTime), FOX_TUNING_FIELD(TackleCurve),
                     FOX_TUNING_FIELD(SpeedDeltaThreshold), FOX_TUNING_FIELD(MinSpeed),
                     FOX_TUNING_FIELD(TackleCooldown), FOX_TUNING_FIELD(TackleRaycastOffset),
                     FOX_TUNING_FIELD(TackleRaycastDist))
};

class MovementBuffSettings final : public core::Settings {
    FOX_CLASS(MovementBuffSettings, "Settings.GamePlay.Movement.MovementBuffSettings", core::Settings)
public:
    float DemageBuffValue = 0.5f;
    float DemageBuffTime = 0.8f;
    // No keys are given here, while the value and time beside it do have defaults. An asset that
    // sets only those two leaves this curve as its default constructor made it.
    engine::AnimationCurve DamageBuffCurve;
    float CrouchBufffValue = 1.0f;

    FOX_TUNING_ASSET(MovementBuffSettings, FOX_TUNING_FIELD(DemageBuffValue),
                     FOX_TUNING_FIELD(DemageBuffTime), FOX_TUNING_FIELD(DamageBuffCurve),
                     FOX_TUNING_FIELD(CrouchBufffValue))
};

class GroundCheckSettings final : public core::Settings {
    FOX_CLASS(GroundCheckSettings, "Items.GroundCheckSettings", core::Settings)
public:
    float CheckTime = 0.2f;
    float GroundMinHeight = 0.25f;

    // Uses FOX_SETTINGS with FOX_SETTING entries, as StateTransactionSettings does, where the
    // other classes here use the FOX_TUNING_ASSET pair. Keep the entry macro matched to its list
    // when adding a field.
    FOX_SETTINGS(GroundCheckSettings, FOX_SETTING(CheckTime), FOX_SETTING(GroundMinHeight))
};

class FpsCameraSettings final : public core::Settings {
    FOX_CLASS(FpsCameraSettings, "Settings.GamePlay.FpsCamera.FpsCameraSettings", core::Settings)
public:
    float ViewFov = 60.0f;
    float WeaponFov = 30.0f;
    // The running fields of view are full values, not amounts added to the normal ones. By default
    // the view goes from 60 to 75 and the weapon from 30 to 40, so raising ViewFov alone narrows
    // the gap instead of moving both.
    float RunViewFov = 75.0f;
    float RunWeaponFov = 40.0f;
    float RunFovChange = 0.2f;
    float AimFovChange = 0.2f;
    // Starts equal to RunViewFov but is not tied to it; tuning one leaves the other where it was.
    float TackleFov = 75.0f;
    engine::AnimationCurve TackleFovCurve;
    float ObstacleFovChange = 0.05f;

    FOX_TUNING_ASSET(FpsCameraSettings, FOX_TUNING_FIELD(ViewFov), FOX_TUNING_FIELD(WeaponFov),
                     FOX_TUNING_FIELD(RunViewFov), FOX_TUNING_FIELD(RunWeaponFov),
                     FOX_TUNING_FIELD(RunFovChange), FOX_TUNING_FIELD(AimFovChange),
                     FOX_TUNING_FIELD(TackleFov), FOX_TUNING_FIELD(TackleFovCurve),
                     FOX_TUNING_FIELD(ObstacleFovChange))
};

class AnimatorSettings final : public core::Settings {
    FOX_CLASS(AnimatorSettings, "Settings.GamePlay.Animation.AnimatorSettings", core::Settings)
public:
    // The three smoothing times share a default yet are read as separate fields, so a common
    // change has to be made in all three.
    float SpeedSmoothTime = 0.4f;
    float HorizontalSmoothTime = 0.4f;
    float VerticalSmoothTime = 0.4f;
    float RotationVerticalOnReloadResetSpeed = 0.5f;
    float ThirdPersonMaxAngleRatio = 0.4f;

    FOX_TUNING_ASSET(AnimatorSettings, FOX_TUNING_FIELD(SpeedSmoothTime),
                     FOX_TUNING_FIELD(HorizontalSmoothTime), FOX_TUNING_FIELD(VerticalSmoothTime),
                     FOX_TUNING_FIELD(RotationVerticalOnReloadResetSpeed),
                     FOX_TUNING_FIELD(ThirdPersonMaxAngleRatio))
};

// One element of DamageSettings::DamageMods. It is a plain struct, not a Settings class, and so
// has no asset of its own; its values arrive as part of the list that holds it.
struct DamageModByState {
    std::string WeaponGroup;
    // Both modifiers start at 0, not 1, so an element that names only its WeaponGroup carries
    // zeros for both states.
    float AimMod = 0.0f;
    float DefaultMod = 0.0f;
    FOX_TUNING(DamageModByState, FOX_TUNING_FIELD(WeaponGroup), FOX_TUNING_FIELD(AimMod),
               FOX_TUNING_FIELD(DefaultMod))
};

class DamageSettings final : public core::Settings {
    FOX_CLASS(DamageSettings, "Settings.GamePlay.Damage.DamageSettings", core::Settings)
public:
    float HitPunchForce = 5.0f;
    // Empty by default, so a lookup must cope with a weapon group that has no element. Nothing
    // here keeps group names unique either.
    std::vector<DamageModByState> DamageMods;
    float MaxCurveRange = 100.0f;

    FOX_TUNING_ASSET(DamageSettings, FOX_TUNING_FIELD(HitPunchForce), FOX_TUNING_FIELD(DamageMods),
                     FOX_TUNING_FIELD(MaxCurveRange))
};

class AutoShootSettings final : public core::Settings {
    FOX_CLASS(AutoShootSettings, "Settings.GamePlay.AutoShoot.AutoShootSettings", core::Settings)
public:
    float PistolSwitchDistance = 3.0f;
    float ShootDistance = 0.3f;
    float GlowDistance = 0.5f;
    // The five glow modifiers all start at 1, so the movement states do not differ from one
    // another until an asset sets them apart.
    float StayGlowMod = 1.0f;
    float WalkGlowMod = 1.0f;
    float CrouchGlowMod = 1.0f;
    float TackleGlowMod = 1.0f;
    float RunGlowMod = 1.0f;

    FOX_TUNING_ASSET(AutoShootSettings, FOX_TUNING_FIELD(PistolSwitchDistance),
                     FOX_TUNING_FIELD(ShootDistance), FOX_TUNING_FIELD(GlowDistance),
                     FOX_TUNING_FIELD(StayGlowMod), FOX_TUNING_FIELD(WalkGlowMod),
                     FOX_TUNING_FIELD(CrouchGlowMod), FOX_TUNING_FIELD(TackleGlowMod),
                     FOX_TUNING_FIELD(RunGlowMod))
};

class MeleeSettings final : public core::Settings {
    FOX_CLASS(MeleeSettings, "Settings.GamePlay.Melee.MeleeSettings", core::Settings)
public:
    // These getters return the stored fields unchanged; only DelayBeforeAttack computes its
    // result.
    float MinDistance() const { return _MinDistance; }
    float MinAngle() const { return _minAngle; }
    float Time() const { return _time; }
    float AutoAttackDelay() const { return _autoAttackDelay; }
    // The blow never waits past the end of its own swing.
    float DelayBeforeAttack() const { return _delayBeforeAttack < _time ? _delayBeforeAttack : _time; }

    float _MinDistance = 0.0f;
    float _minAngle = 0.0f;
    float _time = 0.0f;
    // Read it through DelayBeforeAttack(), since the field itself may exceed _time. With _time
    // 0.5, a stored 0.8 is returned as 0.5 and a stored 0.3 stays 0.3. If an asset sets this delay
    // but leaves _time at 0, the result is 0.
    float _delayBeforeAttack = 0.0f;
    float _autoAttackDelay = 1.0f;

    FOX_TUNING_ASSET(MeleeSettings, FOX_TUNING_FIELD(_MinDistance), FOX_TUNING_FIELD(_minAngle),
                     FOX_TUNING_FIELD(_time), FOX_TUNING_FIELD(_delayBeforeAttack),
                     FOX_TUNING_FIELD(_autoAttackDelay))
};

class StateTransactionSettings final : public core::Settings {
    FOX_CLASS(StateTransactionSettings, "Gameplay.Features.Settings.StateTransactionSettings", core::Settings)
public:
    float GrenadeThrowOutTime = 0.6f;
    // Independent of MovementSettings::RunShootDelay, which has the same default of 0.2; changing
    // one does not change the other.
    float RunToFireTime = 0.2f;
    float HealOutTime = 0.2f;

    FOX_SETTINGS(StateTransactionSettings, FOX_SETTING(GrenadeThrowOutTime), FOX_SETTING(RunToFireTime),
                 FOX_SETTING(HealOutTime))
};

}  // namespace fox::battle
