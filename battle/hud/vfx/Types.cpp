// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/hud/vfx/VfxControllers.h"
#include "battle/hud/vfx/VfxViews.h"

FOX_TYPE(fox::battle::hud::MuzzleSpawnView)
FOX_TYPE(fox::battle::hud::BloodVfxView)
FOX_TYPE(fox::battle::hud::BulletHolesVfx)
FOX_TYPE(fox::battle::hud::BulletTraceVfxView)
FOX_TYPE(fox::battle::hud::ExplosionVfxView)
FOX_TYPE(fox::battle::hud::HealVfxView)
