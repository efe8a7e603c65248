// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/AttackData.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "battle/common/weapons/SignalListener.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/common/weapons/WeaponViews.h"
#include "runtime/Object.h"

// Each entry stands at global scope and spells out the full namespace, and the header that defines
// the type has to be among the includes above. The list is sorted by character code, which puts
// capitals before small letters: ISignalListener therefore precedes InBattleAnimatorSignal, and
// HealAnimatorSignal precedes HealingInputSignal. Keeping that order makes a duplicate or a
// forgotten type easy to spot. Classes with their own .cpp, such as GunModifierCache and
// WeaponGameContextService, carry this line at the end of that file instead, so they do not belong
// here.
FOX_TYPE(fox::battle::weapons::ActionStateMachine)
FOX_TYPE(fox::battle::weapons::AimClickSignal)
FOX_TYPE(fox::battle::weapons::AimConfirmedSignal)
FOX_TYPE(fox::battle::weapons::AimingAnimatorSignal)
FOX_TYPE(fox::battle::weapons::AimingGrenadeInputSignal)
FOX_TYPE(fox::battle::weapons::AttackData)
FOX_TYPE(fox::battle::weapons::AttackLocalSignal)
FOX_TYPE(fox::battle::weapons::ChangeFovSignal)
FOX_TYPE(fox::battle::weapons::ChangeRunStateSignal)
FOX_TYPE(fox::battle::weapons::CrouchAnimatorSignal)
FOX_TYPE(fox::battle::weapons::DrawMeleeSignal)
FOX_TYPE(fox::battle::weapons::DrawWeaponSignal)
FOX_TYPE(fox::battle::weapons::EnteredGlowSignal)
FOX_TYPE(fox::battle::weapons::EquipmentSelectedSignal)
FOX_TYPE(fox::battle::weapons::FollowedTransform)
FOX_TYPE(fox::battle::weapons::GrenadeSelectAnimatorSignal)
FOX_TYPE(fox::battle::weapons::GrenadeTimeoutAnimatorSignal)
FOX_TYPE(fox::battle::weapons::GunIdAnimationView)
FOX_TYPE(fox::battle::weapons::HealAnimatorSignal)
FOX_TYPE(fox::battle::weapons::HealingInputSignal)
FOX_TYPE(fox::battle::weapons::ISignalListener)
FOX_TYPE(fox::battle::weapons::InBattleAnimatorSignal)
FOX_TYPE(fox::battle::weapons::LayerAnimatorSignal)
FOX_TYPE(fox::battle::weapons::MeleeAnimatorSignal)
FOX_TYPE(fox::battle::weapons::MeleeLocalSignal)
FOX_TYPE(fox::battle::weapons::MeleeTarget)
FOX_TYPE(fox::battle::weapons::MeleeTargetChangedSignal)
FOX_TYPE(fox::battle::weapons::MeleeTargetData)
FOX_TYPE(fox::battle::weapons::PistolSelectAnimatorSignal)
FOX_TYPE(fox::battle::weapons::PleaseCacheWeaponViewsSignal)
FOX_TYPE(fox::battle::weapons::ReconstructWeaponViewSignal)
FOX_TYPE(fox::battle::weapons::ReloadGunAnimatorSignal)
FOX_TYPE(fox::battle::weapons::RemoveGunAnimatorSignal)
FOX_TYPE(fox::battle::weapons::RunningAnimatorSignal)
FOX_TYPE(fox::battle::weapons::SetGunIdSignal)
FOX_TYPE(fox::battle::weapons::ShootLocalSignal)
FOX_TYPE(fox::battle::weapons::ShootRequestSignal)
FOX_TYPE(fox::battle::weapons::ShutDownAnAnimator)
FOX_TYPE(fox::battle::weapons::StateBlockerKey)
FOX_TYPE(fox::battle::weapons::StateInfoSignal)
FOX_TYPE(fox::battle::weapons::SwitchToPreviousRequestSignal)
FOX_TYPE(fox::battle::weapons::SwitchWeaponRequestSignal)
FOX_TYPE(fox::battle::weapons::SwitchWeaponSignal)
FOX_TYPE(fox::battle::weapons::TackleAnimatorSignal)
FOX_TYPE(fox::battle::weapons::ThrowGrenadeInputSignal)
FOX_TYPE(fox::battle::weapons::ToggleSniperZoomSignal)
FOX_TYPE(fox::battle::weapons::UpdateWeaponControllersSignal)
FOX_TYPE(fox::battle::weapons::WeaponInertiaAnimatorSignal)
FOX_TYPE(fox::battle::weapons::WeaponViewesIsCachedSignal)
FOX_TYPE(fox::battle::weapons::WeaponViewsContainer)
