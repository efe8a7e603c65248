/*
 * Switches a unit's body between animation and ragdoll, and fits its cameras and renderers to one
 * person type. Both functions return at once without a root and keep no state, so a repeated call
 * with the same arguments sets the same flags again.
 */
#include "battle/construction/RagdollUtils.h"

#include "engine/scene/GameObject.h"

namespace fox::battle {

void RagdollUtils::ApplyRagdoll(UnitRootView* root, ThirdPersonView* personView,
                                const std::vector<RagdollBoneView*>& bones, bool ragdoll, bool /*isLocal*/,
                                bool handleAnimator, const engine::Vector3& velocity) {
    if (!root) return;
    // A missing person view or animator is no obstacle: the bones below are switched all the same.
    if (handleAnimator && personView && personView->Animator()) personView->Animator()->set_enabled(!ragdoll);
    for (RagdollBoneView* bone : bones) {
        if (!bone) continue;
        if (bone->Rigidbody) {
            bone->Rigidbody->set_isKinematic(!ragdoll);
            // Comes after the body has turned dynamic, because a kinematic body does not move by a
            // velocity.
            if (ragdoll) bone->Rigidbody->set_velocity(velocity);
        }
        if (bone->BoneCollider) bone->BoneCollider->set_enabled(ragdoll);
    }
}

void RagdollUtils::ApplyPersons(UnitRootView* root, const protocol::PersonData& person) {
    if (!root) return;
    const protocol::PersonType type = person.PersonType();
    for (CameraHostView* host : root->GetViews<CameraHostView>())
        host->gameObject()->SetActive(type == protocol::PersonType::First);
    for (PersonRendererView* view : root->gameObject()->GetComponentsInChildren<PersonRendererView>(true))
        if (view->Renderer) view->Renderer->set_enabled(view->PersonType == type);
}

}  // namespace fox::battle
