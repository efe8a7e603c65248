#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "rendering/camera-rig/CameraController.h"
#include "rendering/camera-rig/RigInputData.h"
#include "rendering/camera-rig/RigSettings.h"

namespace fox::rendering::camerarig {

// The test scenes' walk on the yaw body: moves it along the walk axes, rolls the camera through the
// controller's sway, widens the view while Shift is held and bobs `bobTransform` along the head-bob
// curves while there is input (at rest it goes back to its place and the bob starts over).
class RigWalker final : public engine::MonoBehaviour {
    FOX_CLASS(RigWalker, "RigWalker", engine::MonoBehaviour)
public:
    engine::Ref<MovementInputData> movementInputData;
    engine::Ref<CameraController> controller;
    engine::Ref<HeadBobData> headBob;
    engine::Ref<engine::Transform> bobTransform;
    float walkSpeed = 0;
    float runSpeedMultiplier = 1;

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(movementInputData);
        remap(controller);
        remap(headBob);
        remap(bobTransform);
    }

    float BobPhaseX() const { return m_bobPhaseX; }
    float BobPhaseY() const { return m_bobPhaseY; }

private:
    void Bob(const MovementInputData& input, float deltaTime);

    float m_bobPhaseX = 0;
    float m_bobPhaseY = 0;
};

}  // namespace fox::rendering::camerarig
