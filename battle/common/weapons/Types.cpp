// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/AttackData.h"
#include "battle/common/weapons/DamagableUtilsDataGroup.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "battle/common/weapons/RaycastRootView.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/common/weapons/SignalListener.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/common/weapons/StateMarkers.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/common/weapons/WeaponViews.h"
#include "runtime/Object.h"

// One entry for each class, interface or struct, written outside the namespace with its full name
// and kept in alphabetical order. SignalListener and TypedStateBlockerKey have no entry: they are
// templates declared with FOX_INLINE_CLASS, and each builds its name from its argument T on first
// use. MagazinePartView is missing too, being an alias of a type in ui, and so is
// AdjustmentPointType, a plain enum without a type macro. The reload logics are listed in
// ReloadLogic.cpp, so adding them here would give them a second entry.
FOX_TYPE(fox::battle::weapons::ActionStateMachine)
FOX_TYPE(fox::battle::weapons::AmmoTextView)
FOX_TYPE(fox::battle::weapons::AttackData)
FOX_TYPE(fox::battle::weapons::CriticalPointView)
FOX_TYPE(fox::battle::weapons::CrouchRotationNodeView)
FOX_TYPE(fox::battle::weapons::DamagableUtilsDataGroup)
FOX_TYPE(fox::battle::weapons::FollowedTransform)
FOX_TYPE(fox::battle::weapons::FrontColliderView)
FOX_TYPE(fox::battle::weapons::GunIdAnimationView)
FOX_TYPE(fox::battle::weapons::GunRootView)
FOX_TYPE(fox::battle::weapons::GunView)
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
FOX_TYPE(fox::battle::weapons::ISignalListener)
FOX_TYPE(fox::battle::weapons::IWeaponState)
FOX_TYPE(fox::battle::weapons::ItemRootView)
FOX_TYPE(fox::battle::weapons::MagazineToBoneSync)
FOX_TYPE(fox::battle::weapons::MeleeRootView)
FOX_TYPE(fox::battle::weapons::MeleeTarget)
FOX_TYPE(fox::battle::weapons::MeleeTargetData)
FOX_TYPE(fox::battle::weapons::MeleeToBoneSync)
FOX_TYPE(fox::battle::weapons::PistolRootView)
FOX_TYPE(fox::battle::weapons::PistolToBoneSync)
FOX_TYPE(fox::battle::weapons::PistolView)
FOX_TYPE(fox::battle::weapons::RaycastRootView)
FOX_TYPE(fox::battle::weapons::RecoilRootView)
FOX_TYPE(fox::battle::weapons::ShootButtonView)
FOX_TYPE(fox::battle::weapons::ShootCanvasView)
FOX_TYPE(fox::battle::weapons::ShootClickSignal)
FOX_TYPE(fox::battle::weapons::ShootLeftCanvasView)
FOX_TYPE(fox::battle::weapons::SightAdjustmentView)
FOX_TYPE(fox::battle::weapons::StateBlockerKey)
FOX_TYPE(fox::battle::weapons::SurfaceView)
FOX_TYPE(fox::battle::weapons::WeaponToBoneSync)
FOX_TYPE(fox::battle::weapons::WeaponViewsContainer)
