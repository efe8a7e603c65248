#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::battle {

class AnimatorDataGroup;

// A rig target (source) held onto a weapon grip point (target).
class ConnectedLink {
public:
    ConnectedLink(engine::Transform* target, engine::Transform* source) : _Target(target), _Source(source) {}
    bool IsConnected() const { return _Target && _Source; }
    // Moves the source onto the target.
    void Sync() const;
    void Release() {
        _Target = nullptr;
        _Source = nullptr;
    }
    engine::Transform* Target() const { return _Target.get(); }
    engine::Transform* Source() const { return _Source.get(); }

private:
    engine::Ref<engine::Transform> _Target;
    engine::Ref<engine::Transform> _Source;
};

// On a weapon model: the model's own animator, which the action animator fires triggers on.
class GunAnimatorView final : public core::View {
    FOX_CLASS(GunAnimatorView, "GamePlay.Animation.GunAnimatorView", core::View)
public:
    void OnValidate() override { Animator = GetComponent<engine::Animator>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Animator); }
    engine::Ref<engine::Animator> Animator;
};

// Pairs the grip points of the weapon in hand with the matching targets of the character's rig.
class WeaponRigSync final : public core::View {
    FOX_CLASS(WeaponRigSync, "GamePlay.Animation.WeaponRigSync", core::View)
public:
    // A weapon without grip points keeps the pairs there were (with a warning).
    void Push(core::ViewsContainer* weapon, ui::RigSetupView* rig);
    void UpdateSync() const;
    void Dispose();

    void Awake() override { Push(_Weapon.get(), _Rig.get()); }
    void OnEnable() override { Push(_Weapon.get(), _Rig.get()); }
    void OnValidate() override { Push(_Weapon.get(), _Rig.get()); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    core::ViewsContainer* Weapon() const { return _Weapon.get(); }
    ui::RigSetupView* Rig() const { return _Rig.get(); }
    const std::vector<ConnectedLink>& ConnectedLinks() const { return _ConnectedLinks; }
    bool IsDisposed() const { return _Disposed; }

private:
    void ReleaseLinks();

    engine::Ref<core::ViewsContainer> _Weapon;
    engine::Ref<ui::RigSetupView> _Rig;
    std::vector<ConnectedLink> _ConnectedLinks;
    bool _Disposed = true;
};

// On a person model's animator object: in each IK pass snaps the rig onto the weapon and pulls the
// hands and elbows to the rig's goal and hint views with the weights the clips' curves give.
class AnimatorIKController final : public core::ViewsContainer, public engine::IAnimatorIKReceiver {
    FOX_CLASS(AnimatorIKController, "GamePlay.Animation.AnimatorIKController", core::ViewsContainer,
              engine::IAnimatorIKReceiver)
public:
    std::string _IkWeightCurveName = "IKWeight";
    std::vector<engine::Ref<ui::IKGoalView>> _IkGoalView;
    std::vector<engine::Ref<ui::IKHintView>> _IkHintView;
    engine::Ref<engine::Animator> _Animator;
    float _IkWeight = 1;
    engine::Ref<WeaponRigSync> _RigSync;
    engine::Ref<ui::RuntimeRigView> _RigView;
    rt::Event<> OnAnimatorUpdateIK;
    rt::Event<> OnLateUpdate;

    void SetIKActive(bool active) { _IkWeight = active ? 1.0f : 0.0f; }
    bool IsActive() const;
    void PushData(std::shared_ptr<AnimatorDataGroup> data) { _DataGroup = std::move(data); }
    const std::shared_ptr<AnimatorDataGroup>& DataGroup() const { return _DataGroup; }

    void OnAnimatorIK(int layerIndex) override;
    void LateUpdate() override;
    // Takes the rig among its views, that rig's goals and hints, its own rig sync and animator.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<AnimatorDataGroup> _DataGroup;
};

}  // namespace fox::battle
