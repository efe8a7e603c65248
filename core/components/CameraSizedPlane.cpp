/*
 * Finds a camera at start, then rescales the plane every frame to follow changes in distance,
 * field of view and aspect.
 */
#include "core/components/CameraSizedPlane.h"

#include <cmath>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

void CameraSizedPlane::Start() {
    // A camera given through SetCamera before Start takes precedence over the parent's.
    if (!_camera && transform()->parent())
        _camera =
            engine::Ref<engine::Camera>(transform()->parent()->gameObject()->GetComponent<engine::Camera>());
    if (!_camera) {
        ConsoleLog::Write(LogType::Error, "CameraSizedPlane needs reference to Camera or be child of Camera");
        set_enabled(false);
    }
}

void CameraSizedPlane::Update() {
    if (!_camera) return;
    const float d = engine::Vector3::Distance(transform()->position(), _camera->transform()->position());
    // The factor turns degrees into radians: 60 degrees at distance 10 gives a height of about
    // 11.55.
    const float h = 2.0f * d * std::tan(_camera->fieldOfView() * 0.5f * 0.017453292f);
    transform()->set_localScale({h * _camera->aspect(), h, 1});
}

}  // namespace fox::core

FOX_TYPE(fox::core::CameraSizedPlane)
