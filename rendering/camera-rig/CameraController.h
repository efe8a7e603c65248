#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "rendering/camera-rig/CameraSwaying.h"
#include "rendering/camera-rig/CameraZoom.h"
#include "rendering/camera-rig/RigInputData.h"

namespace fox::rendering::camerarig {

// The first-person look on the yaw body: the mouse turns this object about y and its first child
// (the pitch body) about x, both smoothed; the secondary button zooms the camera below. Locks and
// hides the cursor at start.
class CameraController final : public engine::MonoBehaviour {
    FOX_CLASS(CameraController, "CameraController", engine::MonoBehaviour)
public:
    engine::Ref<CameraInputData> camInputData;
    CameraZoom cameraZoom;
    CameraSwaying cameraSway;
    // x for yaw, y for pitch; `lookAngleMinMax` is the (lowest, highest) pitch in degrees.
    engine::Vector2 sensitivity{0, 0};
    engine::Vector2 smoothAmount{0, 0};
    engine::Vector2 lookAngleMinMax{0, 0};

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(camInputData); }

    // For a movement component: the strafe roll of one frame, and the run's field of view.
    void HandleSway(engine::Vector3 inputVector, float rawXInput) {
        cameraSway.SwayPlayer(inputVector, rawXInput);
    }
    void ChangeRunFOV(bool returning) { cameraZoom.ChangeRunFOV(returning, *this); }

    float Yaw() const { return m_yaw; }
    float Pitch() const { return m_pitch; }
    float DesiredYaw() const { return m_desiredYaw; }
    float DesiredPitch() const { return m_desiredPitch; }
    engine::Transform* PitchTransform() const { return m_pitchTranform.get(); }
    engine::Camera* Cam() const { return m_cam.get(); }

private:
    float m_yaw = 0;
    float m_pitch = 0;
    float m_desiredYaw = 0;
    float m_desiredPitch = 0;
    engine::Ref<engine::Transform> m_pitchTranform;
    engine::Ref<engine::Camera> m_cam;
};

}  // namespace fox::rendering::camerarig
