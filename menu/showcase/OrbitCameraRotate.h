#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::menu {

struct Constrain2 {
    float min = 0.0f;
    float max = 0.0f;
};

// What the orbit camera reads of the pointer in one frame: the mouse's (or first finger's) position
// in pixels, whether the primary button went down this frame or is held, and whether the first
// touch began this frame.
struct OrbitPointer {
    engine::Vector3 position{0, 0, 0};
    bool pressedThisFrame = false;
    bool held = false;
    bool touchBegan = false;
};

// The showcase camera: it slowly orbits `car`, a drag orbits it and raises or lowers the camera,
// SetFocus glides to a focus transform and a press glides back to the orbit pose; the field of view
// blends towards its destination. Its operations are for the scene's controls to call.
class OrbitCameraRotate : public engine::MonoBehaviour {
    FOX_CLASS(OrbitCameraRotate, "OrbitCameraRotate", engine::MonoBehaviour)
public:
    enum class FOV_MODE : std::int32_t { DECAL = 0, VISUAL_PART = 1 };

    // Scene set-up.
    float floatingSpeed = 1.0f;  // degrees per second
    float mouseSensX = 15.0f;
    float mouseSensY = 15.0f;
    Constrain2 verticalConstr;  // world heights the camera may take
    float decalFOV = 40.0f;
    float visualPartFov = 40.0f;
    engine::Ref<engine::Transform> car;
    engine::Ref<engine::Camera> uiCamera;  // not read
    bool isSetupCamera = false;
    engine::Ref<engine::Light> cameraLight;

    // The pointer of this frame; without a source nothing is pressed and the pointer stays at 0.
    std::function<OrbitPointer()> ReadPointer;

    void SetFocus(engine::Transform* focus);
    void SetPhotoMode(bool isOn);
    void SetFloat(bool isFloating);
    void SetFovDestination(float val);
    // Values other than the two modes change nothing.
    void SetFOVMode(FOV_MODE mode);
    void ToggleLight(bool isOn);

    int moveDirection() const { return moveDir; }
    bool floatingAround() const { return isFloatAround; }
    bool hasSavedPose() const { return isGetLastPos; }
    float fovDestination() const { return FOVdestination; }
    engine::Camera* camera() const { return cam_.get(); }

    // A glide towards a pose (the field of view blends inside); true once the position is within
    // the threshold and the field of view is no more than 1 below its destination.
    bool MoveToPose(engine::Vector3 position, engine::Quaternion rotation, float threshold);

    void Start() override;
    void Update() override;

private:
    bool UpdateFov(bool snap);
    OrbitPointer Pointer() const { return ReadPointer ? ReadPointer() : OrbitPointer{}; }
    void LookAtCar();
    void OrbitCar(float degrees);

    engine::Ref<engine::Camera> cam_;
    int moveDir = 1;
    bool isFloatAround = true;
    engine::Ref<engine::Transform> curFocus;
    engine::Vector3 lastPos{0, 0, 0};
    engine::Quaternion lastRot{0, 0, 0, 0};
    bool isGetLastPos = false;
    bool isCanMoveByMouse = true;
    float origFOV = 0.0f;
    float defaultFloatingSpeed = 0.0f;
    engine::Vector3 lastMousePos{0, 0, 0};
    float FOVdestination = 0.0f;
    bool isPhotoMode = false;
    float rotateSum = 0.0f;
    float deltaTimeSum = 0.0f;
    int callsCount = 0;
};

}  // namespace fox::menu
