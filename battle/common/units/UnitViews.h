#pragma once

#include <cstdint>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "shared-logic/data/PersonType.h"

// The views a unit's scene object is made of. Each takes what it needs from its own object when it is
// validated (the templates' builders call OnValidate) and keeps it across copies.
namespace fox::battle {

// The third-person model; its object carries the third-person animator.
class ThirdPersonView final : public core::ViewsContainer {
    FOX_CLASS(ThirdPersonView, "Gameplay.Units.ThirdPersonView", core::ViewsContainer)
public:
    void OnValidate() override { MyAnimator = GetComponent<engine::Animator>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(MyAnimator);
    }
    engine::Animator* Animator() const { return MyAnimator.get(); }

    engine::Ref<engine::Animator> MyAnimator;
};

// The first-person arms (their animator on this object) and the camera's animator below them.
class FirstPersonView final : public core::View {
    FOX_CLASS(FirstPersonView, "Gameplay.Units.FirstPersonView", core::View)
public:
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(MyAnimator);
        remap(CameraAnimator);
    }

    engine::Ref<engine::Animator> MyAnimator;
    engine::Ref<engine::Animator> CameraAnimator;
};

// The first-person camera host: active only while its unit is seen in first person.
class CameraHostView final : public core::ViewsContainer {
    FOX_CLASS(CameraHostView, "Gameplay.Units.CameraHostView", core::ViewsContainer)
};

// What a ragdoll bone is on the body; `Magazine` and `Weapon` are the loose items in the hands.
enum class BodyPartType : std::uint8_t {
    None = 0,
    Head = 1,
    Shoulders = 2,
    Chest = 3,
    Spine = 4,
    UpperArm = 5,
    LowerArm = 6,
    UpperLeg = 7,
    LowerLeg = 8,
    Foot = 9,
    Magazine = 10,
    Weapon = 11,
};

// A bone of the ragdoll: its body, joint and collider, and the collider that catches bullets on it.
class RagdollBoneView final : public core::View {
    FOX_CLASS(RagdollBoneView, "Gameplay.Units.RagdollBoneView", core::View)
public:
    // Fills what the builder left empty from the bone's own object and keeps the bone's parent.
    void OnValidate() override;
    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(BulletCatcher);
        remap(Rigidbody);
        remap(BoneCollider);
        remap(CharacterJoint);
        remap(_Parent);
    }
    // The bone's own collider (not the catcher); the flags are kept for a collider assigned later.
    void SetCollider(bool active, bool trigger);
    void SetBoneCollider(engine::Collider* collider);

    bool IsWeaponItem() const {
        return BodyPartType == ::fox::battle::BodyPartType::Magazine ||
               BodyPartType == ::fox::battle::BodyPartType::Weapon;
    }

    ::fox::battle::BodyPartType BodyPartType = ::fox::battle::BodyPartType::None;
    engine::Ref<engine::Collider> BulletCatcher;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::CharacterJoint> CharacterJoint;
    engine::Ref<engine::Collider> BoneCollider;
    engine::Ref<engine::Transform> _Parent;
    bool _isColliderEnabled = false;
    bool _isColliderTrigger = false;
};

// A renderer shown only for one person type (the first-person arms, the third-person body).
class PersonRendererView final : public core::View {
    FOX_CLASS(PersonRendererView, "Gameplay.Units.PersonRendererView", core::View)
public:
    void OnValidate() override {
        if (!Renderer) Renderer = GetComponent<engine::Renderer>();
    }
    void Awake() override { OnValidate(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Renderer); }

    shared::protocol::PersonType PersonType = shared::protocol::PersonType::None;
    engine::Ref<engine::Renderer> Renderer;
};

// Marks the node unit renderers take their light probes at.
class ProbeAnchorOverrideView final : public core::View {
    FOX_CLASS(ProbeAnchorOverrideView, "Gameplay.Units.ProbeAnchorOverrideView", core::View)
};

// One bone of an armature by name.
struct ArmatureContainer {
    std::string Name;
    engine::Ref<engine::Transform> Transform;
};

// The root of a unit's shared skeleton: its bones by name (the first node of a name wins) and its
// light-probe anchor.
class ArmatureView final : public core::ViewsContainer {
    FOX_CLASS(ArmatureView, "Gameplay.Units.ArmatureView", core::ViewsContainer)
public:
    std::vector<ArmatureContainer> Armatures;
    engine::Ref<battle::ProbeAnchorOverrideView> ProbeAnchorOverrideView;

    // Refills the bone list over this node and every node below it, in hierarchy order.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        for (ArmatureContainer& bone : Armatures) remap(bone.Transform);
        remap(ProbeAnchorOverrideView);
    }
};

}  // namespace fox::battle
