#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

class Animator;
class Camera;

// The lens a virtual camera puts on the real camera while it is live.
struct LensSettings {
    float FieldOfView = 60.0f;  // vertical, degrees
};

// The follow body: the camera stands at the follow target plus this offset in the target's frame.
struct Transposer {
    Vector3 FollowOffset{0.0f, 0.0f, -10.0f};
};

// The aim: the camera turns toward the look-at target so that it shows at this screen point
// (0..1 from the left and from the bottom; 0.5, 0.5 is the centre).
struct Composer {
    float ScreenX = 0.5f;
    float ScreenY = 0.5f;
};

// Where a virtual camera would put the real one.
struct CameraState {
    Vector3 Position;
    Quaternion Rotation = Quaternion::identity;
    float FieldOfView = 60.0f;
};

// A camera shot without a camera of its own: follow and look-at targets, a follow body, an aim and
// a lens. The brain of a real camera takes the pose and lens of the live one. Without a follow
// target the shot stays where its object stands; without a look-at target it keeps its object's
// rotation, or the follow target's when `AimSameAsFollow`.
class VirtualCamera : public Behaviour {
    FOX_CLASS(VirtualCamera, "Engine.VirtualCamera", Behaviour)
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    Transform* Follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = Ref<Transform>(target); }
    Transform* LookAt() const { return look_at_.get(); }
    void SetLookAt(Transform* target) { look_at_ = Ref<Transform>(target); }

    // The higher one goes live; between equals the one enabled last.
    int Priority = 10;
    LensSettings Lens;
    bool AimSameAsFollow = false;

    // The follow body and the aim, null where the camera has none.
    Transposer* GetTransposer() { return has_transposer_ ? &transposer_ : nullptr; }
    Composer* GetComposer() { return has_composer_ ? &composer_ : nullptr; }
    Transposer& AddTransposer() {
        has_transposer_ = true;
        return transposer_;
    }
    Composer& AddComposer() {
        has_composer_ = true;
        return composer_;
    }

    // Computes the shot from the targets now; a followed shot also moves its own object there.
    virtual CameraState UpdateCameraState();
    const CameraState& State() const { return state_; }

    // The shot a brain shows for this camera: itself, or a manager's live child.
    virtual VirtualCamera* LiveChildOrSelf() { return this; }

    // Enabled on an active object and managed by no other virtual camera: what a brain chooses from.
    bool IsCandidate() const;
    std::uint64_t ActivationStamp() const { return activation_; }
    // The candidates of the current engine, in the order they were enabled.
    static std::vector<VirtualCamera*> Candidates();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    CameraState state_;

private:
    void Unlist();

    Ref<Transform> follow_;
    Ref<Transform> look_at_;
    bool has_transposer_ = false;
    bool has_composer_ = false;
    Transposer transposer_;
    Composer composer_;
    std::uint64_t activation_ = 0;
    bool listed_ = false;
};

// An extension on a virtual camera's object that adds an offset to its shot; as state: the shot does
// not read it yet.
class VirtualCameraOffset final : public Behaviour {
    FOX_CLASS(VirtualCameraOffset, "Engine.VirtualCameraOffset", Behaviour)
public:
    Vector3 Offset{0.0f, 0.0f, 0.0f};
};

// A virtual camera that shows one of its child cameras, chosen by the state its animator plays on a
// layer: the first instruction naming that state whose camera is enabled, else the first enabled
// child. A switch is a cut, or with a default blend time a blend from the shot shown to the new
// child's over that many seconds of game time.
class StateDrivenCamera final : public VirtualCamera {
    FOX_CLASS(StateDrivenCamera, "Engine.StateDrivenCamera", VirtualCamera)
public:
    struct Instruction {
        std::string State;
        Ref<VirtualCamera> Camera;
    };

    Ref<Animator> AnimatedTarget;
    int LayerIndex = 0;
    std::vector<Instruction> Instructions;
    // Seconds of a blend between children; 0 cuts.
    float DefaultBlend = 0.0f;

    // Whether a blend between two children runs.
    bool IsBlending() const { return blend_elapsed_ < blend_duration_; }

    // The virtual cameras below this one (not itself), inactive ones included.
    std::vector<VirtualCamera*> ChildCameras() const;
    VirtualCamera* LiveChild();

    CameraState UpdateCameraState() override;
    VirtualCamera* LiveChildOrSelf() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    Ref<VirtualCamera> shown_child_;
    CameraState blend_from_;
    float blend_elapsed_ = 0.0f;
    float blend_duration_ = 0.0f;
};

// On a real camera: puts the live virtual camera's pose on the camera's object and its field of view
// on the camera. It runs only when asked (`ManualUpdate`), once a frame by the updater.
class VirtualCameraBrain final : public Behaviour {
    FOX_CLASS(VirtualCameraBrain, "Engine.VirtualCameraBrain", Behaviour)
public:
    void ManualUpdate();
    // The virtual camera chosen last (a manager's live child), or null.
    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }

private:
    Ref<VirtualCamera> active_;
};

}  // namespace fox::engine
