#pragma once

#include <functional>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"

namespace fox::ui {

// A script on animator states that runs callbacks registered by name: on entering the state, at
// every animator step while it plays (with the state's info), and on leaving it, in the order the
// names were first registered. A name registered again replaces its callback in its place.
class ActionBehaviour : public engine::StateMachineBehaviour {
    FOX_CLASS(ActionBehaviour, "GamePlay.Animation.ActionBehaviour", engine::StateMachineBehaviour)
public:
    using StateAction = std::function<void(const engine::AnimatorStateInfo&)>;

    void SetEnterEventAction(const std::string& name, std::function<void()> action) {
        _AnimatorOnEnterEventMap[name] = std::move(action);
    }
    void SetExitEventAction(const std::string& name, std::function<void()> action) {
        _AnimatorOnExitEventMap[name] = std::move(action);
    }
    void SetUpdateEventAction(const std::string& name, StateAction action) {
        _AnimatorOnStateEventMap[name] = std::move(action);
    }
    // The name stays registered, with a callback that does nothing.
    void ClearEnterAction(const std::string& name);
    void ClearExitAction(const std::string& name);

    bool HasEnterAction(const std::string& name) const { return _AnimatorOnEnterEventMap.count(name) != 0; }
    bool HasExitAction(const std::string& name) const { return _AnimatorOnExitEventMap.count(name) != 0; }

    void OnStateEnter() override;
    void OnStateUpdate(const engine::AnimatorStateInfo& stateInfo) override;
    // A callback that throws (anything) is logged, and the ones after it are not run in this pass.
    void OnStateExit() override;

private:
    rt::OrderedMap<std::string, std::function<void()>> _AnimatorOnEnterEventMap;
    rt::OrderedMap<std::string, std::function<void()>> _AnimatorOnExitEventMap;
    rt::OrderedMap<std::string, StateAction> _AnimatorOnStateEventMap;
};

// The behaviour of the aiming states, found by its type.
class AimActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(AimActionBehaviour, "GamePlay.Animation.AimActionBehaviour", ActionBehaviour)
};

}  // namespace fox::ui
