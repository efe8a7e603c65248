/*
 * Fills the references of the first-person and ragdoll views from their own object and the objects
 * below it, and switches a bone's own collider. Validation can be repeated, because it finds each
 * reference anew.
 */
#include "battle/construction/UnitViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

void FirstPersonView::OnValidate() {
    MyAnimator = GetComponent<engine::Animator>();
    CameraAnimator = nullptr;
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
        // The search also returns this object's own animator, so that one is skipped and the first
        // other one wins. MyAnimator must be set before the loop.
        if (animator != MyAnimator.get()) {
            CameraAnimator = animator;
            break;
        }
    }
}

void RagdollBoneView::OnValidate() {
    Rigidbody = GetComponent<engine::Rigidbody>();
    BoneCollider = GetComponent<engine::Collider>();
    // Cleared first, so a bone whose catcher was removed does not keep the old one.
    BulletCatcher = nullptr;
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        if (collider != BoneCollider.get()) {
            BulletCatcher = collider;
            break;
        }
    }
}

void RagdollBoneView::SetCollider(bool active, bool trigger) {
    if (!BoneCollider) return;
    BoneCollider->set_enabled(active);
    BoneCollider->set_isTrigger(trigger);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::CameraHostView)
FOX_TYPE(fox::battle::FirstPersonView)
FOX_TYPE(fox::battle::PersonRendererView)
FOX_TYPE(fox::battle::RagdollBoneView)
FOX_TYPE(fox::battle::ThirdPersonView)
