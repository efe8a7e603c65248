#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/common/weapons/StateBlockerKey.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// The signals the weapon states and the armament controller fire for the animation, the cameras, the
// views and the other weapon controllers; each names its unit by its id.
namespace fox::battle::weapons {

using UnitId = std::shared_ptr<shared::protocol::IdIntData>;

// Switches an animator layer on or off over a transition.
struct LayerAnimatorSignal {
    FOX_STRUCT(LayerAnimatorSignal, "GamePlay.Animation.LayerAnimatorSignal")
    std::string LayerId;
    bool IsActive = false;
    float TransitionTime = 0;
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

struct CrouchAnimatorSignal {
    FOX_STRUCT(CrouchAnimatorSignal, "GamePlay.Animation.CrouchAnimatorSignal")
    bool IsCrouching = false;
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

struct MeleeAnimatorSignal {
    FOX_STRUCT(MeleeAnimatorSignal, "GamePlay.Animation.MeleeAnimatorSignal")
    UnitId Id;
    StateBlockerKeyPtr BlockerKey;
    const UnitId& Data() const { return Id; }
};

struct AimingAnimatorSignal {
    FOX_STRUCT(AimingAnimatorSignal, "GamePlay.Animation.AimingAnimatorSignal")
    UnitId Id;
    bool IsAiming = false;
    const UnitId& Data() const { return Id; }
};

struct ReloadGunAnimatorSignal {
    FOX_STRUCT(ReloadGunAnimatorSignal, "GamePlay.Animation.ReloadGunAnimatorSignal")
    UnitId Id;
    StateBlockerKeyPtr BlockerKey;
    bool IsPartial = false;
    const UnitId& Data() const { return Id; }
};

struct RunningAnimatorSignal {
    FOX_STRUCT(RunningAnimatorSignal, "GamePlay.Animation.RunningAnimatorSignal")
    bool IsActive = false;
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// Draws or puts away the pistol; the key, when given, is released when the animation ends.
struct PistolSelectAnimatorSignal {
    FOX_STRUCT(PistolSelectAnimatorSignal, "GamePlay.Animation.PistolSelectAnimatorSignal")
    UnitId Id;
    bool IsActive = false;
    StateBlockerKeyPtr BlockerKey;
    const UnitId& Data() const { return Id; }
};

struct RemoveGunAnimatorSignal {
    FOX_STRUCT(RemoveGunAnimatorSignal, "GamePlay.Animation.RemoveGunAnimatorSignal")
    UnitId Id;
    StateBlockerKeyPtr BlockerKey;
    const UnitId& Data() const { return Id; }
};

struct GrenadeSelectAnimatorSignal {
    FOX_STRUCT(GrenadeSelectAnimatorSignal, "GamePlay.Animation.GrenadeSelectAnimatorSignal")
    UnitId Id;
    bool IsActive = false;
    const UnitId& Data() const { return Id; }
};

struct GrenadeTimeoutAnimatorSignal {
    FOX_STRUCT(GrenadeTimeoutAnimatorSignal, "GamePlay.Animation.GrenadeTimeoutAnimatorSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// The heal animation; its key blocks the heal state while active.
struct HealAnimatorSignal {
    FOX_STRUCT(HealAnimatorSignal, "GamePlay.Animation.HealAnimatorSignal")
    UnitId Id;
    StateBlockerKeyPtr BlockerKey;
    const UnitId& Data() const { return Id; }
};

// The weapon's sway.
struct WeaponInertiaAnimatorSignal {
    FOX_STRUCT(WeaponInertiaAnimatorSignal, "GamePlay.Animation.WeaponInertiaAnimatorSignal")
    UnitId Id;
    float X = 0;
    float Y = 0;
    const UnitId& Data() const { return Id; }
};

// The gun the animator holds; 0 is none.
struct SetGunIdSignal {
    FOX_STRUCT(SetGunIdSignal, "GamePlay.Animation.SetGunIdSignal")
    UnitId Id;
    std::optional<std::int32_t> GunId;
    const UnitId& Data() const { return Id; }
};

// The slide animation of the unit on or off.
struct TackleAnimatorSignal {
    FOX_STRUCT(TackleAnimatorSignal, "GamePlay.Animation.TackleAnimatorSignal")
    bool IsActive = false;
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// The unit is in battle.
struct InBattleAnimatorSignal {
    FOX_STRUCT(InBattleAnimatorSignal, "GamePlay.Animation.InBattleAnimatorSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// Resets every animator of the unit.
struct ShutDownAnAnimator {
    FOX_STRUCT(ShutDownAnAnimator, "GamePlay.Animation.ShutDownAnAnimator")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// The camera fields of view of the unit, reached over `ChangeTime` seconds.
struct ChangeFovSignal {
    FOX_STRUCT(ChangeFovSignal, "GamePlay.Cameras.ChangeFovSignal")
    float LevelCameraFov = 0;
    float WeaponCameraFov = 0;
    float ChangeTime = 0;
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// A unit starts or stops running; `IsUser` when a player drives it on this device.
struct ChangeRunStateSignal {
    FOX_STRUCT(ChangeRunStateSignal, "GamePlay.Movement.ChangeRunStateSignal")
    bool IsRunning = false;
    bool IsUser = false;
};

// The developer console asks for the state dump.
struct StateInfoSignal {
    FOX_STRUCT(StateInfoSignal, "GamePlay.Weapons.StateInfoSignal")
};

// The weapon views of the unit should be cached, and have been.
struct PleaseCacheWeaponViewsSignal {
    FOX_STRUCT(PleaseCacheWeaponViewsSignal, "GamePlay.Weapons.PleaseCacheWeaponViewsSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

struct WeaponViewesIsCachedSignal {
    FOX_STRUCT(WeaponViewesIsCachedSignal, "GamePlay.Weapons.WeaponViewesIsCachedSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// The unit's weapon view is rebuilt for the active weapon.
struct ReconstructWeaponViewSignal {
    FOX_STRUCT(ReconstructWeaponViewSignal, "GamePlay.Weapons.ReconstructWeaponViewSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

// The unit's driver changed: controllers refresh what depends on the local player.
struct UpdateWeaponControllersSignal {
    FOX_STRUCT(UpdateWeaponControllersSignal, "GamePlay.Weapons.UpdateWeaponControllersSignal")
    UnitId Id;
    const UnitId& Data() const { return Id; }
};

struct ToggleSniperZoomSignal {
    FOX_STRUCT(ToggleSniperZoomSignal, "GamePlay.Weapons.ToggleSniperZoomSignal")
    UnitId Id;
    bool IsActive = false;
    bool IsAutomatic = false;
    const UnitId& Data() const { return Id; }
};

}  // namespace fox::battle::weapons
