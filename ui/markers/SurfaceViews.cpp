/*
 * Remembers the surface of the last collider hit by reading the marker component on the object
 * that was touched.
 */
#include "ui/markers/SurfaceViews.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void SurfaceDetector::OnCollisionEnter(const engine::Collision& collision) {
    // The collider's own object comes first; the collision's object serves only when there is no
    // collider, and it may be null too.
    engine::GameObject* other = collision.collider ? collision.collider->gameObject() : collision.gameObject;
    const auto* marker = other ? other->GetComponent<SurfaceMonoData>() : nullptr;
    // Overwrites unconditionally: Stone followed by an unmarked collider gives None.
    _CurrentSurfaceType = marker ? marker->Id() : SurfaceType::None;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::SurfaceDetector)
FOX_TYPE(fox::ui::SurfaceMonoData)

FOX_TYPE(fox::ui::BloodSurfaceMonoData)
FOX_TYPE(fox::ui::GlassSurfaceMonoData)
FOX_TYPE(fox::ui::GrassSurfaceMonoData)
FOX_TYPE(fox::ui::HeadShotSurfaceMonoData)
FOX_TYPE(fox::ui::MetalSurfaceMonoData)
FOX_TYPE(fox::ui::MiscSurfaceMonoData)
FOX_TYPE(fox::ui::SandSurfaceMonoData)
FOX_TYPE(fox::ui::SnowSurfaceMonoData)
FOX_TYPE(fox::ui::StoneSurfaceMonoData)
FOX_TYPE(fox::ui::WoodSurfaceMonoData)
