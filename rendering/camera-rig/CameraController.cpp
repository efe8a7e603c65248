/*
 * Turns mouse input into smoothed yaw and pitch and passes zoom presses on to the zoom helper.
 * Each frame the input moves the desired angles, the shown angles ease towards them, and the
 * transforms take the result. Start must run first, as it finds the pitch body and the camera.
 */
#include "rendering/camera-rig/CameraController.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::rendering::camerarig {

void CameraController::Start() {
    engine::Transform* body = transform();
    m_pitchTranform = body->childCount() > 0 ? body->GetChild(0) : nullptr;
    m_cam = gameObject()->GetComponentInChildren<engine::Camera>();
    // Both yaws take the scene's heading, so the body does not swing round on the first frames.
    m_yaw = m_desiredYaw = body->rotation().eulerAngles().y;
    m_pitch = m_desiredPitch = 0;
    cameraZoom.Init(m_cam.get(), camInputData);
    cameraSway.Init(m_cam ? m_cam->transform() : nullptr);
    engine::Cursor::set_lockState(engine::CursorLockMode::Locked);
    engine::Cursor::set_visible(false);
}

void CameraController::LateUpdate() {
    using engine::Mathf;
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 input = camInputData ? camInputData->InputVector() : engine::Vector2{0, 0};
    m_desiredYaw += input.x * sensitivity.x * dt;
    m_desiredPitch -= input.y * sensitivity.y * dt;
    // Clamping the desired angle stops input from piling up past the limit, so reversing the mouse
    // takes effect at once.
    m_desiredPitch = Mathf::Clamp(m_desiredPitch, lookAngleMinMax.x, lookAngleMinMax.y);
    // With smoothAmount.x = 10 and dt = 0.02 a fifth of the gap closes each frame. The desired yaw
    // is not wrapped at 360, so a plain lerp does not take the long way round.
    m_yaw = Mathf::Lerp(m_yaw, m_desiredYaw, smoothAmount.x * dt);
    m_pitch = Mathf::Lerp(m_pitch, m_desiredPitch, smoothAmount.y * dt);
    transform()->set_rotation(engine::Quaternion::Euler(0, m_yaw, 0));
    if (engine::Transform* pitch = m_pitchTranform.get())
        pitch->set_localRotation(engine::Quaternion::Euler(m_pitch, 0, 0));
    // A press starts one zoom change and the release another.
    if (camInputData && (camInputData->ZoomClicked() || camInputData->ZoomReleased()))
        cameraZoom.ChangeFOV(*this);
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::CameraController)
