/*
 * Places the light elements of a control point around its centre and fits the trigger capsule to
 * the same radius. Validation drives it, outside play and only while `_Update` is set. The layout
 * changes positions but no rotations, so running it again finds the same directions.
 */
#include "scene-scripts/navigation/ControlPointEditor.h"

#include "battle/common/modes/ControlPointControllers.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::scenescripts {

void ControlPointEditor::OnPostValidate() {
    if (engine::Application::Current().isPlaying() || !_Update) return;
    LayOut();
}

void ControlPointEditor::LayOut() {
    const engine::Vector3 centre = transform()->position();
    for (ui::LightElementView* element : GetViews<ui::LightElementView>()) {
        engine::Transform* t = element->transform();
        // With the centre at (10, 0, 5), a radius of 2 and a forward of (0, 0, 1), the element
        // lands at (10, 0, 7).
        engine::Vector3 at = centre + t->forward() * _Radius;
        // Moved before the ray is built: the origin sits on the element or below it, so its
        // position is read at the new place.
        t->set_position(at);
        auto* origin = element->gameObject()->GetComponentInChildren<ui::RayCastOriginView>(true);
        if (!_GroundCheck || !origin) continue;
        const engine::Vector3 from = origin->transform()->position() + engine::Vector3(0, _RayCastYOffset, 0);
        engine::RaycastHit hit;
        // On a miss the element keeps its place on the circle, at the height computed above.
        if (!engine::Physics::Raycast(from, engine::Vector3::down, hit, _MaxRayCastDistance,
                                      static_cast<std::int32_t>(_LayerMask.value)))
            continue;
        at.y = hit.point.y;
        t->set_position(at);
        engine::Debug::DrawLine(from, hit.point, engine::Color::green, 0.1f);
    }
    auto* trigger = GetComponentInChildren<battle::modes::TriggerView>(true);
    if (auto* capsule = trigger ? trigger->GetComponent<engine::CapsuleCollider>() : nullptr) {
        capsule->set_radius(_TriggerRadiusOffset + _Radius);
        capsule->set_height(_TriggerHeight);
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::ControlPointEditor)
