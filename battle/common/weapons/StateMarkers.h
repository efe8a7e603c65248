#pragma once

#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

// What may start while a state is current: a state permits an action by implementing its marker, and
// the listeners test the current state's type.
namespace fox::battle::weapons {

class IFOVState : public IState {
    FOX_INTERFACE(IFOVState, "StateMachines.IFOVState", IState)
};

class IWeaponState : public IState {
    FOX_INTERFACE(IWeaponState, "StateMachines.IWeaponState", IState)
};

class ICanFire {
    FOX_INTERFACE(ICanFire, "StateMachines.ICanFire")
};

class ICanReload {
    FOX_INTERFACE(ICanReload, "StateMachines.ICanReload")
};

class ICanSwitch {
    FOX_INTERFACE(ICanSwitch, "StateMachines.ICanSwitch")
};

class ICanSwitchToSpecial {
    FOX_INTERFACE(ICanSwitchToSpecial, "StateMachines.ICanSwitchToSpecial")
};

class ICanMelee {
    FOX_INTERFACE(ICanMelee, "StateMachines.ICanMelee")
};

class ICanRun {
    FOX_INTERFACE(ICanRun, "StateMachines.ICanRun")
};

class ICanAim {
    FOX_INTERFACE(ICanAim, "StateMachines.ICanAim")
};

class ICanGlow {
    FOX_INTERFACE(ICanGlow, "StateMachines.ICanGlow")
};

class ICanAimingGrenade {
    FOX_INTERFACE(ICanAimingGrenade, "StateMachines.ICanAimingGrenade")
};

class ICanThrowGrenade {
    FOX_INTERFACE(ICanThrowGrenade, "StateMachines.ICanThrowGrenade")
};

class ICanHeal {
    FOX_INTERFACE(ICanHeal, "StateMachines.ICanHeal")
};

class ICanCrouch {
    FOX_INTERFACE(ICanCrouch, "StateMachines.ICanCrouch")
};

// No state permits tackling by marker: the tackle strategy decides.
class ICanTackle {
    FOX_INTERFACE(ICanTackle, "StateMachines.ICanTackle")
};

}  // namespace fox::battle::weapons
