/*
 * Keeps a character's IK rig on the weapon in hand and feeds the result to the animator.
 * WeaponRigSync::Push matches weapon grips with rig targets, and UpdateSync then copies each
 * grip's pose to its target. AnimatorIKController::OnAnimatorIK runs that sync first in an active
 * IK pass, then hands the goal and hint poses and weights to the animator. Both classes remap
 * their references when copied, and a copied WeaponRigSync holds no pairs until a Push finds grips
 * again.
 */
#include "battle/common/animation/WeaponRig.h"

#include <limits>

#include "battle/common/units/data/AnimatorDataGroup.h"
#include "core/logging/ConsoleLog.h"

namespace fox::battle {

void ConnectedLink::Sync() const {
    if (!IsConnected()) return;
    _Source->set_position(_Target->position());
    _Source->set_rotation(_Target->rotation());
}

void WeaponRigSync::Push(core::ViewsContainer* weapon, ui::RigSetupView* rig) {
    if (!weapon || !rig) return;
    _Weapon = engine::Ref<core::ViewsContainer>(weapon);
    _Rig = engine::Ref<ui::RigSetupView>(rig);
    const auto grips = weapon->GetViews<ui::IKWeaponView>();
    // The new weapon and rig are already stored here, so Weapon() and Rig() report them even when
    // the old pairs stay.
    if (grips.empty()) {
        core::ConsoleLog::LogWarning("Weapon does not have IKWeaponView's", weapon);
        return;
    }
    ReleaseLinks();
    const auto targets = rig->GetViews<ui::IKRigView>();
    std::vector<ConnectedLink> links;
    for (ui::IKWeaponView* grip : grips) {
        for (ui::IKRigView* target : targets) {
            // A grip without a link is skipped, and the first target with the same link wins. Two
            // grips sharing a link both drive that one target, and the later grip's pose stands.
            if (!grip->GetLink() || target->GetLink() != grip->GetLink()) continue;
            links.emplace_back(grip->transform(), target->transform());
            break;
        }
    }
    _ConnectedLinks = std::move(links);
    // Re-arms Dispose, which returns early while the flag is set.
    _Disposed = false;
}

void WeaponRigSync::UpdateSync() const {
    for (const ConnectedLink& link : _ConnectedLinks) link.Sync();
}

void WeaponRigSync::ReleaseLinks() {
    for (ConnectedLink& link : _ConnectedLinks) link.Release();
}

void WeaponRigSync::Dispose() {
    if (_Disposed) return;
    _Disposed = true;
    ReleaseLinks();
    _ConnectedLinks.clear();
    _Rig = nullptr;
    _Weapon = nullptr;
}

void WeaponRigSync::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_Weapon);
    remap(_Rig);
    // The pairs point into the original's models; the copy pairs again.
    _ConnectedLinks.clear();
    _Disposed = true;
}

bool AnimatorIKController::IsActive() const {
    // Strictly greater, so a weight of 0, as SetIKActive(false) sets, is inactive.
    return _IkWeight > std::numeric_limits<float>::denorm_min();
}

void AnimatorIKController::OnAnimatorIK(int /*layerIndex*/) {
    // Switched off (a ragdoll): the animator still calls every receiver on its object.
    if (!enabled() || !IsActive()) return;
    OnAnimatorUpdateIK.Invoke();
    // Must run before the goals are read, or a goal placed under a synced target would give its
    // previous pose.
    if (_RigSync) _RigSync->UpdateSync();
    engine::Animator* animator = _Animator.get();
    if (!animator) return;
    const float g = animator->GetFloat(_IkWeightCurveName);
    for (const auto& ref : _IkGoalView) {
        const ui::IKGoalView* goal = ref.get();
        if (!goal) continue;
        const float c = animator->GetFloat(goal->CurveName);
        // The factors multiply, so a zero in one turns the goal off: curve 0.5, view weight 1, g
        // 0.8 and _IkWeight 1 give 0.4.
        animator->SetIKPositionWeight(goal->Goal, c * (goal->PositionWeight * g * _IkWeight));
        animator->SetIKRotationWeight(goal->Goal, c * (goal->RotationWeight * g * _IkWeight));
        animator->SetIKPosition(goal->Goal, goal->transform()->position());
        animator->SetIKRotation(goal->Goal, goal->GetRotation());
    }
    for (const auto& ref : _IkHintView) {
        const ui::IKHintView* hint = ref.get();
        if (!hint) continue;
        const float c = animator->GetFloat(hint->CurveName);
        animator->SetIKHintPositionWeight(hint->Hint, c * (hint->PositionWeight * g * _IkWeight));
        animator->SetIKHintPosition(hint->Hint, hint->transform()->position());
    }
}

void AnimatorIKController::LateUpdate() {
    OnLateUpdate.Invoke();
}

void AnimatorIKController::OnValidate() {
    if (!_RigView) _RigView = engine::Ref<ui::RuntimeRigView>(GetView<ui::RuntimeRigView>());
    // Without a rig view the lists stay as they are. With one they are rebuilt from empty, so
    // repeated validation adds no duplicates.
    if (_RigView) {
        _IkGoalView.clear();
        _IkHintView.clear();
        for (auto* goal : _RigView->GetViews<ui::IKGoalView>()) _IkGoalView.emplace_back(goal);
        for (auto* hint : _RigView->GetViews<ui::IKHintView>()) _IkHintView.emplace_back(hint);
    }
    if (!_RigSync) _RigSync = engine::Ref<WeaponRigSync>(GetView<WeaponRigSync>());
    _Animator = GetComponent<engine::Animator>();
}

void AnimatorIKController::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    for (auto& goal : _IkGoalView) remap(goal);
    for (auto& hint : _IkHintView) remap(hint);
    remap(_Animator);
    remap(_RigSync);
    remap(_RigView);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::WeaponRigSync)
FOX_TYPE(fox::battle::AnimatorIKController)

FOX_TYPE(fox::battle::GunAnimatorView)
