#pragma once

#include "core/ui/View.h"
#include "engine/physics/PhysicsTypes.h"
#include "runtime/Object.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::ui {

// What a collider is made of, for impacts and footsteps: one marker class per surface type.
class SurfaceMonoData : public core::View {
    FOX_CLASS(SurfaceMonoData, "SurfaceMonoData", core::View)
public:
    virtual ui::SurfaceType Id() const = 0;
};

// The markers' type names are bare: the hit code finds them by name.
class StoneSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(StoneSurfaceMonoData, "StoneSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Stone; }
};
class BloodSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(BloodSurfaceMonoData, "BloodSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Flesh; }
};
class MetalSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(MetalSurfaceMonoData, "MetalSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Metal; }
};
class SandSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(SandSurfaceMonoData, "SandSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Sand; }
};
class WoodSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(WoodSurfaceMonoData, "WoodSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Wood; }
};
class HeadShotSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(HeadShotSurfaceMonoData, "HeadShotSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::HeadShot; }
};
class GlassSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(GlassSurfaceMonoData, "GlassSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Glass; }
};
class MiscSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(MiscSurfaceMonoData, "MiscSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Misc; }
};
class GrassSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(GrassSurfaceMonoData, "GrassSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Grass; }
};
class SnowSurfaceMonoData final : public SurfaceMonoData {
    FOX_CLASS(SnowSurfaceMonoData, "SnowSurfaceMonoData", SurfaceMonoData)
public:
    ui::SurfaceType Id() const override { return SurfaceType::Snow; }
};

// On a unit's body: the surface of the collider its last begun collision touched (None before any,
// and for a collider without a marker). Leaving a collider keeps the value.
class SurfaceDetector final : public core::View, public engine::IPhysicsMessages {
    FOX_CLASS(SurfaceDetector, "GamePlay.Audio.SurfaceDetector", core::View)
public:
    ui::SurfaceType CurrentSurfaceType() const { return _CurrentSurfaceType; }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    ui::SurfaceType _CurrentSurfaceType = ui::SurfaceType::None;
};

}  // namespace fox::ui
