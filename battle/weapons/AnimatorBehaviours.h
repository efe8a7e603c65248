#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/Object.h"

namespace fox::battle::weapons {

// An animator state's behaviour: named actions run when the animator enters or leaves its state. An
// action registered under a name replaces the earlier one of that name.
class ActionBehaviour : public rt::Object {
    FOX_CLASS(ActionBehaviour, "GamePlay.Animation.ActionBehaviour", rt::Object)
public:
    void SetEnterEventAction(const std::string& name, std::function<void()> action) {
        _EnterActions[name] = std::move(action);
    }
    void SetExitEventAction(const std::string& name, std::function<void()> action) {
        _ExitActions[name] = std::move(action);
    }
    // The animator entered (left) the state.
    void OnStateEnter() { Run(_EnterActions); }
    void OnStateExit() { Run(_ExitActions); }

private:
    static void Run(const std::map<std::string, std::function<void()>>& actions) {
        // An action may register another; run the ones there were.
        const auto copy = actions;
        for (const auto& [name, action] : copy)
            if (action) action();
    }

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

}  // namespace fox::battle::weapons
