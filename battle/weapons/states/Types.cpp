// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/StateMarkers.h"
#include "runtime/Object.h"

// Registers the marker interfaces that states inherit to show what they allow. Each has one entry,
// and a marker added to the header without a source file of its own needs a line here too.
FOX_TYPE(fox::battle::weapons::ICanAim)
FOX_TYPE(fox::battle::weapons::ICanAimingGrenade)
FOX_TYPE(fox::battle::weapons::ICanCrouch)
FOX_TYPE(fox::battle::weapons::ICanFire)
FOX_TYPE(fox::battle::weapons::ICanGlow)
FOX_TYPE(fox::battle::weapons::ICanHeal)
FOX_TYPE(fox::battle::weapons::ICanMelee)
FOX_TYPE(fox::battle::weapons::ICanReload)
FOX_TYPE(fox::battle::weapons::ICanRun)
FOX_TYPE(fox::battle::weapons::ICanSwitch)
FOX_TYPE(fox::battle::weapons::ICanSwitchToSpecial)
FOX_TYPE(fox::battle::weapons::ICanTackle)
FOX_TYPE(fox::battle::weapons::ICanThrowGrenade)
FOX_TYPE(fox::battle::weapons::IFOVState)
FOX_TYPE(fox::battle::weapons::IWeaponState)
