// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/weapons/WeaponItemViews.h"
#include "runtime/Object.h"

// Registers the view components that mark or carry parts of a weapon and a unit, such as gun roots
// and bone syncs. They come from one shared header, and a view added there without its own source
// file needs a line here.
FOX_TYPE(fox::battle::weapons::AmmoTextView)
FOX_TYPE(fox::battle::weapons::CrouchRotationNodeView)
FOX_TYPE(fox::battle::weapons::FrontColliderView)
FOX_TYPE(fox::battle::weapons::GunRootView)
FOX_TYPE(fox::battle::weapons::GunView)
FOX_TYPE(fox::battle::weapons::ItemRootView)
FOX_TYPE(fox::battle::weapons::MagazineToBoneSync)
FOX_TYPE(fox::battle::weapons::MeleeRootView)
FOX_TYPE(fox::battle::weapons::MeleeToBoneSync)
FOX_TYPE(fox::battle::weapons::PistolRootView)
FOX_TYPE(fox::battle::weapons::PistolToBoneSync)
FOX_TYPE(fox::battle::weapons::PistolView)
FOX_TYPE(fox::battle::weapons::RecoilRootView)
FOX_TYPE(fox::battle::weapons::SightAdjustmentView)
FOX_TYPE(fox::battle::weapons::WeaponToBoneSync)
