#pragma once

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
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

// A bone of the ragdoll: its body, and the collider that catches bullets on it.
class RagdollBoneView final : public core::View {
    FOX_CLASS(RagdollBoneView, "Gameplay.Units.RagdollBoneView", core::View)
public:
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(BulletCatcher);
        remap(Rigidbody);
        remap(BoneCollider);
    }
    // The bone's own collider (not the catcher).
    void SetCollider(bool active, bool trigger);

    engine::Ref<engine::Collider> BulletCatcher;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Collider> BoneCollider;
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

    protocol::PersonType PersonType = protocol::PersonType::None;
    engine::Ref<engine::Renderer> Renderer;
};

}  // namespace fox::battle
