#pragma once

#include <cstdint>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"

// The markers that effect templates and unit and weapon models carry for the battle's effects.
namespace fox::battle::hud {

// A muzzle point of a weapon model; of several, the highest layer is where shots leave.
class MuzzleSpawnView final : public core::View {
    FOX_CLASS(MuzzleSpawnView, "GamePlay.Vfx.MuzzleSpawnView", core::View)
public:
    std::int32_t Layer = 0;
};

// Marks of effect and model content without behaviour of their own.
class BloodVfxView final : public core::View {
    FOX_CLASS(BloodVfxView, "GamePlay.Vfx.BloodVfxView", core::View)
};
class BulletHolesVfx final : public core::View {
    FOX_CLASS(BulletHolesVfx, "GamePlay.Vfx.BulletHolesVfx", core::View)
};
class BulletTraceVfxView final : public core::View {
    FOX_CLASS(BulletTraceVfxView, "GamePlay.Vfx.BulletTraceVfxView", core::View)
};

// A pooled timed effect: how long an instance stays visible.
class ExplosionVfxView final : public core::View {
    FOX_CLASS(ExplosionVfxView, "GamePlay.Vfx.ExplosionVfxView", core::View)
public:
    float Duration = 1.0f;
};
class HealVfxView final : public core::View {
    FOX_CLASS(HealVfxView, "GamePlay.Vfx.HealVfxView", core::View)
public:
    float Duration = 1.0f;
};

}  // namespace fox::battle::hud
