#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// An animator state's behaviour: named actions run when the animator enters or leaves its state. An
// action registered under a name replaces the earlier one of that name.
class ActionBehaviour : public engine::StateMachineBehaviour {
    FOX_CLASS(ActionBehaviour, "GamePlay.Animation.ActionBehaviour", engine::StateMachineBehaviour)
public:
    void SetEnterEventAction(const std::string& name, std::function<void()> action) {
        _EnterActions[name] = std::move(action);
    }
    void SetExitEventAction(const std::string& name, std::function<void()> action) {
        _ExitActions[name] = std::move(action);
    }
    // The animator entered (left) the state.
    void OnStateEnter() override {
        // An action may register another; run the ones there were.
        const auto actions = _EnterActions;
        for (const auto& [name, action] : actions)
            if (action) action();
    }
    // A failing exit action must not keep the others from running: it is logged.
    void OnStateExit() override;

private:
    std::map<std::string, std::function<void()>> _EnterActions;
    std::map<std::string, std::function<void()>> _ExitActions;
};

// On the animator's shell-loading state: each entry is one shell in the magazine.
class PartReloadedBehaviour final : public ActionBehaviour {
    FOX_CLASS(PartReloadedBehaviour, "GamePlay.Animation.PartReloadedBehaviour", ActionBehaviour)
};

// On the animator's pistol state: whether the pistol is in hand.
class PistolBehaviour final : public ActionBehaviour {
    FOX_CLASS(PistolBehaviour, "GamePlay.Animation.PistolBehaviour", ActionBehaviour)
public:
    bool IsBehaviourActive = false;
};

// On the animator's equip-up state: the weapon being drawn.
class EquipUpWeaponActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(EquipUpWeaponActionBehaviour, "GamePlay.Animation.EquipUpWeaponActionBehaviour",
              ActionBehaviour)
};

}  // namespace fox::battle::weapons
