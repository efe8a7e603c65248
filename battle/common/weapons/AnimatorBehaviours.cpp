/*
 * Lists the animator behaviour classes for FOX_TYPE; they add no steps to their bases.
 */
#include "battle/common/weapons/AnimatorBehaviours.h"

FOX_TYPE(fox::battle::weapons::PartReloadedBehaviour)
FOX_TYPE(fox::battle::weapons::PistolBehaviour)
FOX_TYPE(fox::battle::weapons::EquipUpWeaponActionBehaviour)

FOX_TYPE(fox::battle::weapons::EquipDownWeaponActionBehaviour)
