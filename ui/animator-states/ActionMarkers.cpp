/*
 * Sets a bool parameter of the animator when a state has played to its end, or at the latest when
 * it is left, and registers the marker behaviours' types.
 */
#include "ui/animator-states/ActionMarkers.h"

#include <limits>

#include "engine/animation/Animator.h"

namespace fox::ui {

void HasExitTimeSimulateBehaviour::OnStateUpdate(const engine::AnimatorStateInfo& stateInfo) {
    // A normalized time of 1 is one full pass. In float the subtraction rounds back to 1, so the
    // test amounts to >= 1.
    if (stateInfo.normalizedTime >= 1.0f - std::numeric_limits<float>::denorm_min()) Apply();
}

// Covers a state left before its end; after a full pass it sets the same value again.
void HasExitTimeSimulateBehaviour::OnStateExit() {
    Apply();
}

void HasExitTimeSimulateBehaviour::Apply() {
    // Without an animator there is nothing to set.
    if (engine::Animator* a = animator()) a->SetBool(_BoolParameterName, _Value);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ConstructedBehaviour)
FOX_TYPE(fox::ui::HasExitTimeSimulateBehaviour)

FOX_TYPE(fox::ui::GrenadeTakeActionBehaviour)
FOX_TYPE(fox::ui::GrenadeThrowActionBehaviour)
FOX_TYPE(fox::ui::HealingActionBehaviour)
FOX_TYPE(fox::ui::LoadingBehaviour)
FOX_TYPE(fox::ui::MeleeActionBehaviour)
FOX_TYPE(fox::ui::NotificatorHiddenActionBehaviour)
FOX_TYPE(fox::ui::NotificatorShowedActionBehaviour)
FOX_TYPE(fox::ui::ReloadEndActionBehaviour)
FOX_TYPE(fox::ui::ReloadProcessActionBehaviour)
FOX_TYPE(fox::ui::ReloadStartActionBehaviour)
FOX_TYPE(fox::ui::ShootActionBehaviour)
FOX_TYPE(fox::ui::ShootBehaviour)
FOX_TYPE(fox::ui::SniperShootActionBehaviour)
FOX_TYPE(fox::ui::SwitchDownActionBehaviour)
FOX_TYPE(fox::ui::SwitchUpActionBehaviour)
FOX_TYPE(fox::ui::TackleActionBehaviour)
FOX_TYPE(fox::ui::UsualShootBehaviour)
