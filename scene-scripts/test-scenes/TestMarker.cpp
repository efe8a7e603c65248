/*
 * Each late frame puts the object at the world origin's viewport place, measured from the centre
 * and scaled by a rectangle copied from its parent.
 */
#include "scene-scripts/test-scenes/TestMarker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace fox::scenescripts {

void TestMarker::LateUpdate() {
    // Four zeros stand for "not taken yet", so the parent is asked again each frame until its
    // rectangle has a non-zero field.
    const bool empty =
        ParentRect.x == 0 && ParentRect.y == 0 && ParentRect.width == 0 && ParentRect.height == 0;
    if (empty)
        if (engine::Transform* parent = transform()->parent())
            if (auto* rect = parent->GetComponent<engine::RectTransform>()) ParentRect = rect->rect();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(engine::Vector3::zero);
    // Viewport 0.5 is the centre: 0.75 across a width of 800 gives x 200. The zero in the scale
    // keeps z at 0.
    transform()->set_position(engine::Vector3::Scale({ParentRect.width, ParentRect.height, 0},
                                                     viewport - engine::Vector3(0.5f, 0.5f, 0.5f)));
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::TestMarker)
