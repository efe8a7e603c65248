/*
 * Picks one enabled virtual camera per engine each time a brain updates, computes its shot and
 * writes the pose and field of view to the real camera. Cameras enter a per-engine list in
 * OnEnable and leave it in OnDisable or on destruction; the brain scans that list for the highest
 * priority. A state-driven camera takes the shot of its live child instead and blends when that
 * child changes, keeping the blend's progress between updates. The shots therefore advance only as
 * often as UpdateCameraState is called.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace fox::engine {
namespace {

// The enabled virtual cameras of each engine: a process may run several clients' engines.
std::map<const Engine*, std::vector<VirtualCamera*>>& EnabledCameras() {
    static std::map<const Engine*, std::vector<VirtualCamera*>> cameras;
    return cameras;
}

// One counter serves all engines. It starts at 1, so a stamp of 0 marks a camera that was never
// enabled.
std::uint64_t NextActivation() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

// The activation stamp and the listed flag are left at their defaults: the copy is not in the
// list, and copying the flag would make its OnEnable skip listing it.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other),
      Priority(other.Priority),
      Lens(other.Lens),
      AimSameAsFollow(other.AimSameAsFollow),
      state_(other.state_),
      follow_(other.follow_),
      look_at_(other.look_at_),
      has_transposer_(other.has_transposer_),
      has_composer_(other.has_composer_),
      transposer_(other.transposer_),
      composer_(other.composer_) {}

VirtualCamera::~VirtualCamera() {
    Unlist();
}

void VirtualCamera::OnEnable() {
    // Renewed even for a camera already listed, which then wins ties again without moving in the
    // list.
    activation_ = NextActivation();
    if (listed_) return;
    // With no current engine the camera stays unlisted, and no brain can choose it until a later
    // OnEnable.
    if (const Engine* engine = Engine::Current()) {
        EnabledCameras()[engine].push_back(this);
        listed_ = true;
    }
}

void VirtualCamera::OnDisable() {
    Unlist();
}

void VirtualCamera::Unlist() {
    if (!listed_) return;
    listed_ = false;
    // Every engine's list is searched, since the current engine may no longer be the one the
    // camera was enabled under.
    auto& all = EnabledCameras();
    for (auto it = all.begin(); it != all.end(); ++it) {
        auto& list = it->second;
        if (auto found = std::find(list.begin(), list.end(), this); found != list.end()) {
            list.erase(found);
            // Dropping the emptied entry keeps no key for an engine that may be gone. The erase
            // invalidates the iterator, so the loop has to end here.
            if (list.empty()) all.erase(it);
            return;
        }
    }
}

std::vector<VirtualCamera*> VirtualCamera::Candidates() {
    std::vector<VirtualCamera*> out;
    auto& all = EnabledCameras();
    auto it = all.find(Engine::Current());
    if (it == all.end()) return out;
    for (VirtualCamera* camera : it->second)
        if (camera->IsCandidate()) out.push_back(camera);
    // List order is not enough, as a repeated OnEnable renews the stamp but not the place in the
    // list.
    std::sort(out.begin(), out.end(), [](const VirtualCamera* a, const VirtualCamera* b) {
        return a->ActivationStamp() < b->ActivationStamp();
    });
    return out;
}

bool VirtualCamera::IsCandidate() const {
    if (!isActiveAndEnabled()) return false;
    // The search starts at the parent so that a StateDrivenCamera does not find itself and drop
    // out of the choice.
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    return !parent || !parent->GetComponentInParent<StateDrivenCamera>(true);
}

CameraState VirtualCamera::UpdateCameraState() {
    Transform* own = transform();
    Transform* follow = follow_.get();
    Transform* lookAt = look_at_.get();
    CameraState state;
    state.FieldOfView = Lens.FieldOfView;
    state.Position = own ? own->position() : Vector3::zero;
    state.Rotation = own ? own->rotation() : Quaternion::identity;
    // The position must be settled before the aim below, which looks from state.Position and not
    // from where the object stands now.
    if (follow) {
        state.Position = follow->position();
        if (has_transposer_) state.Position = state.Position + follow->rotation() * transposer_.FollowOffset;
        if (AimSameAsFollow) state.Rotation = follow->rotation();
    }
    if (lookAt) {
        const Vector3 direction = lookAt->position() - state.Position;
        // With the target practically at the camera there is no direction to look in, so the
        // rotation chosen above stays.
        if (direction.sqrMagnitude() > Vector3::kEpsilonNormalSqrt) {
            state.Rotation = Quaternion::LookRotation(direction);
            if (has_composer_) {
                // The target shows off centre by turning the view the other way by the screen share
                // of the field of view.
                const float vertical = Lens.FieldOfView;
                const float aspect = static_cast<float>(Camera::kScreenWidth) / Camera::kScreenHeight;
                // The aspect ratio scales the tangent of the half angle, not the angle: at 2:1 a
                // vertical 90 degrees becomes about 127, not 180.
                const float horizontal =
                    2.0f * std::atan(std::tan(vertical * 0.5f * Mathf::Deg2Rad) * aspect) * Mathf::Rad2Deg;
                // Multiplied on the right, the turn is made in the camera's own frame. With a 60
                // degree lens and ScreenY 0.75 the pitch is (0.75 - 0.5) * 60 = 15 degrees; at
                // 0.5, 0.5 there is no turn.
                state.Rotation =
                    state.Rotation * Quaternion::Euler((composer_.ScreenY - 0.5f) * vertical,
                                                       -(composer_.ScreenX - 0.5f) * horizontal, 0.0f);
            }
        }
    }
    // Without a follow target the object is left alone, even when the look-at target turned the
    // shot.
    if (own && follow) own->SetPositionAndRotation(state.Position, state.Rotation);
    state_ = state;
    return state;
}

void VirtualCamera::RemapReferences(const ObjectRemap& remap) {
    remap(follow_);
    remap(look_at_);
}

std::vector<VirtualCamera*> StateDrivenCamera::ChildCameras() const {
    std::vector<VirtualCamera*> out;
    if (!gameObject()) return out;
    for (VirtualCamera* camera : gameObject()->GetComponentsInChildren<VirtualCamera>(true))
        if (camera != this) out.push_back(camera);
    return out;
}

// Instructions are tried in order, so the first usable match wins. An instruction whose camera is
// gone or disabled is passed over, and without an animator or a match the first enabled child
// serves.
VirtualCamera* StateDrivenCamera::LiveChild() {
    if (Animator* animator = AnimatedTarget.get()) {
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(LayerIndex);
        for (const Instruction& instruction : Instructions) {
            VirtualCamera* camera = instruction.Camera.get();
            if (camera && camera->isActiveAndEnabled() && info.IsName(instruction.State)) return camera;
        }
    }
    for (VirtualCamera* camera : ChildCameras())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

CameraState StateDrivenCamera::UpdateCameraState() {
    VirtualCamera* child = LiveChild();
    VirtualCamera* previous = shown_child_.get();
    // Copied before the target is computed: with no child the base version runs on this object and
    // overwrites state_.
    const CameraState shown = state_;
    const CameraState target = child ? child->UpdateCameraState() : VirtualCamera::UpdateCameraState();
    shown_child_ = Ref<VirtualCamera>(child);
    // The first child ever shown, or one that follows a spell without any, has no predecessor and
    // starts no blend.
    if (child && previous && child != previous && DefaultBlend > 0.0f) {
        // A new blend starts from what shows now, mid-blend included.
        blend_from_ = shown;
        // The switching frame adds no time, so it still shows the old shot; with a 2 second blend,
        // 0.5 seconds of later frames give t = 0.25.
        blend_elapsed_ = 0.0f;
        blend_duration_ = DefaultBlend;
    } else if (IsBlending()) {
        blend_elapsed_ = std::min(blend_elapsed_ + Time::deltaTime(), blend_duration_);
    }
    if (!IsBlending()) {
        state_ = target;
        return state_;
    }
    const float t = blend_duration_ > 0.0f ? blend_elapsed_ / blend_duration_ : 1.0f;
    // The target is computed anew on each update, so a blend toward a moving child ends on its
    // current pose.
    state_.Position = Vector3::Lerp(blend_from_.Position, target.Position, t);
    state_.Rotation = Quaternion::Slerp(blend_from_.Rotation, target.Rotation, t);
    state_.FieldOfView = Mathf::Lerp(blend_from_.FieldOfView, target.FieldOfView, t);
    return state_;
}

// Recurses through nested managers down to the camera whose shot is really shown.
VirtualCamera* StateDrivenCamera::LiveChildOrSelf() {
    VirtualCamera* child = LiveChild();
    return child ? child->LiveChildOrSelf() : this;
}

void StateDrivenCamera::RemapReferences(const ObjectRemap& remap) {
    VirtualCamera::RemapReferences(remap);
    remap(AnimatedTarget);
    for (Instruction& instruction : Instructions) remap(instruction.Camera);
    // The shown child is remapped too, or a copied manager would compare its new child with a
    // camera of the source.
    remap(shown_child_);
}

void VirtualCameraBrain::ManualUpdate() {
    // The candidate of the highest priority, the latest activated among equals: as a scan of the
    // candidates in activation order would pick, without the list made every frame.
    VirtualCamera* live = nullptr;
    auto& all = EnabledCameras();
    if (auto it = all.find(Engine::Current()); it != all.end())
        for (VirtualCamera* camera : it->second) {
            if (!camera->IsCandidate()) continue;
            // For priority 10 with stamps 3 and 5 and priority 5 with stamp 9, the camera with
            // stamp 5 wins, whatever their order in the list.
            if (!live || camera->Priority > live->Priority ||
                (camera->Priority == live->Priority && camera->ActivationStamp() >= live->ActivationStamp()))
                live = camera;
        }
    // The real camera keeps its last pose and field of view when nothing is live.
    if (!live) {
        active_ = Ref<VirtualCamera>();
        return;
    }
    const CameraState state = live->UpdateCameraState();
    active_ = Ref<VirtualCamera>(live->LiveChildOrSelf());
    if (Transform* own = transform()) own->SetPositionAndRotation(state.Position, state.Rotation);
    if (auto* camera = GetComponent<Camera>()) camera->set_fieldOfView(state.FieldOfView);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::VirtualCamera)
FOX_TYPE(fox::engine::StateDrivenCamera)
FOX_TYPE(fox::engine::VirtualCameraBrain)
FOX_TYPE(fox::engine::VirtualCameraOffset)
