/*
 * Moves a camera that orbits a car and can leave the orbit for a focus pose and come back. Each
 * Update takes one of three paths: towards the focus, back to the saved pose, or around the car by
 * drag or idle turn. The mode setters only change flags and targets that the next Update reads.
 * Start has to run before them, because it records the field of view and floating speed they
 * restore.
 */
#include "menu/showcase/OrbitCameraRotate.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::menu {

void OrbitCameraRotate::Start() {
    cam_ = gameObject()->GetComponent<engine::Camera>();
    if (cam_) origFOV = FOVdestination = cam_->fieldOfView();
    LookAtCar();
    lastMousePos = Pointer().position;
    defaultFloatingSpeed = floatingSpeed;
}

// A second focus set before the return keeps the pose saved for the first, since Update saves only
// while isGetLastPos is false. With null the camera stays where it is until floating resumes.
void OrbitCameraRotate::SetFocus(engine::Transform* focus) {
    curFocus = focus;
    isFloatAround = false;
}

void OrbitCameraRotate::SetPhotoMode(bool isOn) {
    isPhotoMode = isOn;
    if (isOn) {
        floatingSpeed = 0.0f;
    } else {
        isFloatAround = true;
        floatingSpeed = defaultFloatingSpeed;
        FOVdestination = origFOV;
    }
}

void OrbitCameraRotate::SetFloat(bool isFloating) {
    isFloatAround = isFloating;
    if (isFloating) FOVdestination = origFOV;
}

void OrbitCameraRotate::SetFovDestination(float val) {
    FOVdestination = val;
}

void OrbitCameraRotate::SetFOVMode(FOV_MODE mode) {
    switch (mode) {
        case FOV_MODE::VISUAL_PART: FOVdestination = visualPartFov; break;
        case FOV_MODE::DECAL: FOVdestination = decalFOV; break;
    }
}

void OrbitCameraRotate::ToggleLight(bool isOn) {
    if (cameraLight) cameraLight->set_enabled(isOn);
}

bool OrbitCameraRotate::UpdateFov(bool snap) {
    if (!cam_) return snap;
    const float dt = engine::Time::deltaTime();
    cam_->set_fieldOfView(snap ? FOVdestination
                               : engine::Mathf::Lerp(cam_->fieldOfView(), FOVdestination, 2.0f * dt));
    return snap;
}

// The field of view test is one-sided: widening from 40 to 60 has to reach 59, while narrowing
// from 60 to 40 passes at once and waits on distance alone. Rotation is not tested, and only the
// field of view snaps on arrival.
bool OrbitCameraRotate::MoveToPose(engine::Vector3 position, engine::Quaternion rotation, float threshold) {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    t->set_position(engine::Vector3::Slerp(t->position(), position, 2.0f * dt));
    t->set_rotation(engine::Quaternion::Slerp(t->rotation(), rotation, 2.0f * dt));
    const float fov = cam_ ? cam_->fieldOfView() : FOVdestination;
    const bool reached =
        engine::Vector3::Distance(t->position(), position) <= threshold && fov >= FOVdestination - 1.0f;
    return UpdateFov(reached);
}

void OrbitCameraRotate::LookAtCar() {
    if (!car) return;
    engine::Transform* t = transform();
    const engine::Vector3 view = car->position() - t->position();
    if (view.sqrMagnitude() > 0.0f) t->set_rotation(engine::Quaternion::LookRotation(view));
}

void OrbitCameraRotate::OrbitCar(float degrees) {
    if (!car) return;
    engine::Transform* t = transform();
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, engine::Vector3::up);
    const engine::Vector3 centre = car->position();
    // Turning the offset and the rotation together keeps the car at the same spot in view: 180
    // degrees takes an offset of (3, 2, 0) to (-3, 2, 0), with the height unchanged.
    t->SetPositionAndRotation(centre + turn * (t->position() - centre), turn * t->rotation());
}

void OrbitCameraRotate::Update() {
    const OrbitPointer pointer = Pointer();
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();

    if (!isFloatAround || isSetupCamera) {
        if (pointer.pressedThisFrame) {
            isFloatAround = true;
            FOVdestination = origFOV;
        }
        // Saved once per departure and before the first step to the focus, so the way back ends at
        // the orbit pose and not at a point along the glide.
        if (!isGetLastPos) {
            lastPos = t->position();
            lastRot = t->rotation();
            isGetLastPos = true;
        }
        if (engine::Transform* focus = curFocus.get())
            MoveToPose(focus->position(), focus->rotation(), 0.01f);
        lastMousePos = pointer.position;
        return;
    }

    // Photo mode puts off the glide back; the saved pose is kept until the mode ends.
    if (isGetLastPos && !isPhotoMode) {
        if (MoveToPose(lastPos, lastRot, 0.01f)) isGetLastPos = false;
        return;
    }
    if (pointer.pressedThisFrame) isCanMoveByMouse = true;
    if (pointer.touchBegan) lastMousePos = pointer.position;  // a new drag does not jump
    if (pointer.held && isCanMoveByMouse) {
        const float dx = pointer.position.x - lastMousePos.x;
        if (dx != 0.0f) moveDir = dx < 0.0f ? -1 : 1;
        const float dy = pointer.position.y - lastMousePos.y;
        engine::Vector3 p = t->position();
        // With height 2, dy 10 and limits 1 to 4, the target of -8 is clamped to 1; at sensitivity
        // 15 and a dt of 0.02 the camera goes 0.3 of the way, to 1.7.
        const float height = engine::Mathf::Clamp(p.y - dy, verticalConstr.min, verticalConstr.max);
        p.y = engine::Mathf::Lerp(p.y, height, mouseSensY * dt);
        t->set_position(p);
        LookAtCar();
        const float degrees = dx * dt * mouseSensX;
        OrbitCar(degrees);
        rotateSum += degrees;
        deltaTimeSum += dt;
        ++callsCount;
    } else {
        // The idle orbit keeps the direction of the last drag.
        OrbitCar(floatingSpeed * static_cast<float>(moveDir) * dt);
    }
    UpdateFov(false);
    lastMousePos = pointer.position;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::OrbitCameraRotate)
