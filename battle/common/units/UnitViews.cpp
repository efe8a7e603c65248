/*
 * Fills the references of a unit's views from their own scene objects, so that later code need not
 * search the hierarchy. The ragdoll bone also remembers its collider flags, and the armature
 * indexes its nodes by name.
 */
#include "battle/common/units/UnitViews.h"

#include <string>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

void FirstPersonView::OnValidate() {
    MyAnimator = GetComponent<engine::Animator>();
    CameraAnimator = nullptr;
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
        // The search can return this object's own animator too, so the first different one is
        // taken as the camera's. With none, CameraAnimator stays null.
        if (animator != MyAnimator.get()) {
            CameraAnimator = animator;
            break;
        }
    }
}

void RagdollBoneView::OnValidate() {
    if (!Rigidbody) Rigidbody = GetComponent<engine::Rigidbody>();
    if (!CharacterJoint) CharacterJoint = GetComponent<engine::CharacterJoint>();
    if (!BoneCollider) BoneCollider = GetComponent<engine::Collider>();
    if (!BulletCatcher) {
        for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
            // Relies on BoneCollider having been filled above; otherwise the bone's own collider
            // could be taken for the catcher.
            if (collider != BoneCollider.get()) {
                BulletCatcher = collider;
                break;
            }
        }
    }
    // A copy keeps its remapped parent should it wake before it is placed in its hierarchy.
    if (engine::Transform* parent = transform()->parent()) _Parent = parent;
}

void RagdollBoneView::Awake() {
    // Repeats the fill on waking; references already set are kept, apart from the parent, which
    // follows the current hierarchy.
    OnValidate();
}

void RagdollBoneView::SetCollider(bool active, bool trigger) {
    // Stored before the null check, so SetBoneCollider can apply them to a collider that arrives
    // later.
    _isColliderEnabled = active;
    _isColliderTrigger = trigger;
    if (!BoneCollider) return;
    BoneCollider->set_enabled(active);
    BoneCollider->set_isTrigger(trigger);
}

void RagdollBoneView::SetBoneCollider(engine::Collider* collider) {
    BoneCollider = collider;
    if (!collider) return;
    collider->set_isTrigger(_isColliderTrigger);
    collider->set_enabled(_isColliderEnabled);
}

void ArmatureView::OnValidate() {
    Armatures.clear();
    std::unordered_set<std::string> seen;
    gameObject()->ForEachInHierarchy(true, [&](engine::GameObject* node) {
        // insert reports false for a name already seen, so two nodes called "Hand" give one entry,
        // the first met.
        if (seen.insert(node->name()).second)
            Armatures.push_back({node->name(), engine::Ref<engine::Transform>(node->transform())});
        return true;
    });
    ProbeAnchorOverrideView = gameObject()->GetComponentInChildren<battle::ProbeAnchorOverrideView>(true);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::CameraHostView)
FOX_TYPE(fox::battle::FirstPersonView)
FOX_TYPE(fox::battle::PersonRendererView)
FOX_TYPE(fox::battle::RagdollBoneView)
FOX_TYPE(fox::battle::ThirdPersonView)
FOX_TYPE(fox::battle::ArmatureView)
FOX_TYPE(fox::battle::ProbeAnchorOverrideView)
