#pragma once

#include "runtime/Object.h"
#include "ui/animator-states/ActionBehaviour.h"

namespace fox::battle::aim {

// On the first-person animator's aim-shoot states: while one plays, that animation holds the weapon
// and the weapon motion leaves it alone.
class AimShootBehaviour final : public ui::ActionBehaviour {
    FOX_CLASS(AimShootBehaviour, "GamePlay.Aim.AimShootBehaviour", ui::ActionBehaviour)
public:
    void OnStateEnter() override {
        IsBehaviourActive = true;
        ui::ActionBehaviour::OnStateEnter();
    }
    void OnStateExit() override {
        IsBehaviourActive = false;
        ui::ActionBehaviour::OnStateExit();
    }

    bool IsBehaviourActive = false;
};

}  // namespace fox::battle::aim
