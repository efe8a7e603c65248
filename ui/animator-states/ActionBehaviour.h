#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        _AnimatorOnEnterEventMap[name] = std::make_shared<const std::function<void()>>(std::move(action));
    }
    void SetExitEventAction(const std::string& name, std::function<void()> action) {
        _AnimatorOnExitEventMap[name] = std::make_shared<const std::function<void()>>(std::move(action));
    }
    void SetUpdateEventAction(const std::string& name, StateAction action) {
        _AnimatorOnStateEventMap[name] = std::make_shared<const StateAction>(std::move(action));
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
    // Shared, so that a pass holds the callbacks it began with by a count rather than by copies of
    // the maps, which it would make at every animator step.
    template <class Action>
    using Actions = rt::OrderedMap<std::string, std::shared_ptr<const Action>>;
    // The callbacks of `actions` as the pass begins, in `reused` unless an outer pass holds it.
    template <class Action, class Call>
    static void RunPass(const Actions<Action>& actions, std::vector<std::shared_ptr<const Action>>& reused,
                        Call&& call);

    Actions<std::function<void()>> _AnimatorOnEnterEventMap;
    Actions<std::function<void()>> _AnimatorOnExitEventMap;
    Actions<StateAction> _AnimatorOnStateEventMap;
    std::vector<std::shared_ptr<const std::function<void()>>> _EnterPass, _ExitPass;
    std::vector<std::shared_ptr<const StateAction>> _UpdatePass;
};

// The behaviour of the aiming states, found by its type.
class AimActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(AimActionBehaviour, "GamePlay.Animation.AimActionBehaviour", ActionBehaviour)
};

}  // namespace fox::ui
