/*
 * Applies the movement asset to the body, then to the camera controller and last to the bobbing
 * node. Only the input asset is required; without a controller, or without the node or its
 * settings, that part is skipped and the body still walks. The bob phases are the state carried
 * from frame to frame.
 */
#include "rendering/camera-rig/RigWalker.h"

#include "engine/math/Vector3.h"
#include "engine/time/Time.h"

namespace fox::rendering::camerarig {

void RigWalker::Update() {
    const MovementInputData* input = movementInputData.get();
    if (!input) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector2 axes = input->InputVector();
    engine::Transform* body = transform();
    const float speed = walkSpeed * (input->IsRunning() ? runSpeedMultiplier : 1);
    // Follows the body's own axes, so turning it turns the walk: walkSpeed 2, a run multiplier of
    // 1.5 and y = 1 move it 0.3 forward in 0.1 s.
    body->set_position(body->position() + (body->right() * axes.x + body->forward() * axes.y) * speed * dt);
    if (CameraController* rig = controller.get()) {
        rig->HandleSway(engine::Vector3(axes.x, 0, axes.y), axes.x);
        if (input->RunClicked()) rig->ChangeRunFOV(false);
        if (input->RunReleased()) rig->ChangeRunFOV(true);
    }
    Bob(*input, dt);
}

void RigWalker::Bob(const MovementInputData& input, float deltaTime) {
    engine::Transform* node = bobTransform.get();
    const HeadBobData* bob = headBob.get();
    if (!node || !bob) return;
    if (!input.HasInput()) {
        m_bobPhaseX = m_bobPhaseY = 0;
        node->set_localPosition({0, 0, 0});
        return;
    }
    float amplitude = 1, frequency = 1;
    // Running wins when both are held; a plain walk keeps both factors at 1.
    if (input.IsRunning()) {
        amplitude = bob->runAmplitudeMultiplier;
        frequency = bob->runFrequencyMultiplier;
    } else if (input.IsCrouching()) {
        amplitude = bob->crouchAmplitudeMultiplier;
        frequency = bob->crouchFrequencyMultiplier;
    }
    const engine::Vector2 axes = input.InputVector();
    // Walking back diagonally counts as backwards; y is 0 only for a pure sidestep, since input is
    // known to exist here.
    if (axes.y < 0)
        frequency *= bob->MoveBackwardsFrequencyMultiplier();
    else if (axes.y == 0)
        frequency *= bob->MoveSideFrequencyMultiplier();
    // Added up step by step, so a change of frequency alters the pace without making the phase
    // jump.
    m_bobPhaseX += deltaTime * bob->xFrequency * frequency;
    m_bobPhaseY += deltaTime * bob->yFrequency * frequency;
    node->set_localPosition({bob->xCurve.Evaluate(m_bobPhaseX) * bob->xAmplitude * amplitude,
                             bob->yCurve.Evaluate(m_bobPhaseY) * bob->yAmplitude * amplitude, 0});
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::RigWalker)
