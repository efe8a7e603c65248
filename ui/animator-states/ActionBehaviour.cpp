#include "ui/animator-states/ActionBehaviour.h"

#include <exception>

#include "core/logging/ConsoleLog.h"
#include "runtime/DescribeException.h"

namespace fox::ui {

void ActionBehaviour::ClearEnterAction(const std::string& name) {
    auto it = _AnimatorOnEnterEventMap.find(name);
    if (it != _AnimatorOnEnterEventMap.end())
        it.value() = std::make_shared<const std::function<void()>>([] {});
}

void ActionBehaviour::ClearExitAction(const std::string& name) {
    auto it = _AnimatorOnExitEventMap.find(name);
    if (it != _AnimatorOnExitEventMap.end())
        it.value() = std::make_shared<const std::function<void()>>([] {});
}

// Each pass runs the callbacks there were when it began: a callback may register another, or replace
// itself, and may make the animator run a pass of this behaviour within this one.
template <class Action, class Call>
void ActionBehaviour::RunPass(const Actions<Action>& actions,
                              std::vector<std::shared_ptr<const Action>>& reused, Call&& call) {
    if (actions.empty()) return;
    std::vector<std::shared_ptr<const Action>> nested;
    std::vector<std::shared_ptr<const Action>>& pass = reused.empty() ? reused : nested;
    pass.reserve(actions.size());
    for (const auto& [name, action] : actions) pass.push_back(action);
    // Emptied also when a callback throws, so that the next pass takes the buffer again.
    struct Clear {
        std::vector<std::shared_ptr<const Action>>& pass;
        ~Clear() { pass.clear(); }
    } clear{pass};
    for (const auto& action : pass)
        if (*action) call(*action);
}

void ActionBehaviour::OnStateEnter() {
    RunPass(_AnimatorOnEnterEventMap, _EnterPass, [](const std::function<void()>& action) { action(); });
}

void ActionBehaviour::OnStateUpdate(const engine::AnimatorStateInfo& stateInfo) {
    RunPass(_AnimatorOnStateEventMap, _UpdatePass,
            [&stateInfo](const StateAction& action) { action(stateInfo); });
}

void ActionBehaviour::OnStateExit() {
    try {
        RunPass(_AnimatorOnExitEventMap, _ExitPass, [](const std::function<void()>& action) { action(); });
    } catch (...) {
        core::ConsoleLog::LogWarning("Got exception in " + GetType().Name() +
                                     " because of: " + rt::DescribeException(std::current_exception()));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ActionBehaviour)
FOX_TYPE(fox::ui::AimActionBehaviour)
