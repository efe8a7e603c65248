/*
 * Switches a unit between its animated and its limp state, and shows the parts of it that suit the
 * current person view. ApplyRagdoll handles the body and skips weapon bones; ApplyWeaponRagdoll
 * handles weapon items, so a full change needs both. Each call sets the state outright from its
 * flag and keeps no record, so repeating it with the same flag sets the same switches again.
 */
#include "battle/common/construction/RagdollUtils.h"

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/death/EnabledWithRagdoll.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::battle {

// With ragdoll true, physics takes over the bones; with false, the animator does. If
// handleAnimator is false, the animator, the character controller and the hips' position are left
// alone, and only the bones, the hand controller and the markers change.
void RagdollUtils::ApplyRagdoll(UnitRootView* root, ThirdPersonView* personView,
                                const std::vector<RagdollBoneView*>& bones, bool ragdoll, bool /*isLocal*/,
                                bool handleAnimator, const engine::Vector3& velocity) {
    if (!root) return;
    auto* controller = root->GetComponent<engine::CharacterController>();
    engine::Animator* animator = personView ? personView->Animator() : nullptr;
    // A limp body's hands must not be pulled back onto the weapon.
    if (auto* ik = personView ? personView->GetComponent<AnimatorIKController>() : nullptr)
        ik->set_enabled(!ragdoll);
    if (personView)
        for (EnabledWithRagdoll* marker : personView->GetComponentsInChildren<EnabledWithRagdoll>(true))
            marker->gameObject()->SetActive(ragdoll);
    // The controller's velocity is read before the controller is disabled below, so the body
    // carries its motion into the fall: running at 3 with a push of 2 the same way starts the
    // bones at 5.
    const engine::Vector3 speed = (controller ? controller->velocity() : engine::Vector3{0, 0, 0}) + velocity;
    RagdollBoneView* hips = nullptr;
    // Takes the first usable body bone, so the order of the list matters: the hips must come
    // before the other body bones.
    for (RagdollBoneView* bone : bones)
        if (bone && bone->BodyPartType != BodyPartType::Weapon) {
            hips = bone;
            break;
        }
    if (handleAnimator) {
        if (animator) {
            animator->set_enabled(!ragdoll);
            // The first body bone is the hips: the fallen body stands up where the animator is.
            if (!ragdoll && hips) hips->transform()->set_position(animator->transform()->position());
        }
        ApplyCharacterController(controller, ragdoll);
    }
    for (RagdollBoneView* bone : bones) {
        if (!bone || bone->BodyPartType == BodyPartType::Weapon) continue;
        if (bone->Rigidbody) {
            // The body is released before it gets its speed, because a kinematic body is not moved
            // by velocity.
            bone->Rigidbody->set_isKinematic(!ragdoll);
            bone->Rigidbody->set_velocity(speed);
        }
        bone->SetCollider(ragdoll, !ragdoll);
        // The bullet catcher works as a trigger while the unit is animated and is off while it is
        // limp.
        if (bone->BulletCatcher) {
            bone->BulletCatcher->set_enabled(!ragdoll);
            bone->BulletCatcher->set_isTrigger(!ragdoll);
        }
    }
}

void RagdollUtils::ApplyCharacterController(engine::CharacterController* controller, bool ragdoll) {
    if (controller) controller->set_enabled(!ragdoll);
}

// The same switch as in ApplyRagdoll but without the body part filter, so weapon bones with a
// catcher change too.
void RagdollUtils::ApplyBulletCatcher(const std::vector<RagdollBoneView*>& bones, bool ragdoll) {
    for (RagdollBoneView* bone : bones) {
        if (!bone || !bone->BulletCatcher) continue;
        bone->BulletCatcher->set_enabled(!ragdoll);
        bone->BulletCatcher->set_isTrigger(!ragdoll);
    }
}

void RagdollUtils::ApplyWeaponRagdoll(const std::vector<RagdollBoneView*>& bones, bool ragdoll) {
    for (RagdollBoneView* bone : bones) {
        if (!bone || !bone->IsWeaponItem()) continue;
        // A dropped item leaves the hierarchy so that the body's movement no longer carries it;
        // taking it back uses the parent kept in the bone.
        bone->transform()->SetParent(ragdoll ? nullptr : bone->_Parent.get());
        if (bone->Rigidbody) {
            bone->Rigidbody->set_isKinematic(!ragdoll);
            // A loose item is drawn ahead of its last physics step for smooth motion and uses
            // speculative contacts, so that it is less likely to pass through thin surfaces at
            // speed. Held, it goes back to the cheaper modes.
            bone->Rigidbody->set_interpolation(ragdoll ? engine::RigidbodyInterpolation::Extrapolate
                                                       : engine::RigidbodyInterpolation::None);
            bone->Rigidbody->set_collisionDetectionMode(
                ragdoll ? engine::CollisionDetectionMode::ContinuousSpeculative
                        : engine::CollisionDetectionMode::Discrete);
        }
        bone->SetCollider(ragdoll, !ragdoll);
        if (!ragdoll) {
            // Has to follow SetParent: only then does a zero local pose mean the holder's own
            // position and rotation.
            bone->transform()->set_localPosition(engine::Vector3{0, 0, 0});
            bone->transform()->set_localRotation(engine::Quaternion::identity);
        }
    }
}

void RagdollUtils::ApplyPersons(UnitRootView* root, const shared::protocol::PersonData& person) {
    if (!root) return;
    const shared::protocol::PersonType type = person.PersonType();
    // Camera hosts are active in first person only.
    for (CameraHostView* host : root->GetViews<CameraHostView>())
        host->gameObject()->SetActive(person.IsFPV());
    // Inactive children are included so that a view hidden for one person type can be shown again
    // for another.
    for (PersonRendererView* view : root->gameObject()->GetComponentsInChildren<PersonRendererView>(true)) {
        // With a renderer set, only drawing is switched and the object stays active with its
        // children; without one, the whole object is switched.
        if (view->Renderer)
            view->Renderer->set_enabled(view->PersonType == type);
        else
            view->gameObject()->SetActive(view->PersonType == type);
    }
}

}  // namespace fox::battle
