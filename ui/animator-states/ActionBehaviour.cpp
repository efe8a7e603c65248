#include "ui/animator-states/ActionBehaviour.h"

#include <exception>

#include "core/logging/ConsoleLog.h"
#include "runtime/DescribeException.h"

namespace fox::ui {

void ActionBehaviour::ClearEnterAction(const std::string& name) {
    auto it = _AnimatorOnEnterEventMap.find(name);
    if (it != _AnimatorOnEnterEventMap.end()) it.value() = [] {};
}

void ActionBehaviour::ClearExitAction(const std::string& name) {
    auto it = _AnimatorOnExitEventMap.find(name);
    if (it != _AnimatorOnExitEventMap.end()) it.value() = [] {};
}

// Each pass runs the callbacks there were when it began: a callback may register another.
void ActionBehaviour::OnStateEnter() {
    const auto actions = _AnimatorOnEnterEventMap;
    for (const auto& [name, action] : actions)
        if (action) action();
}

void ActionBehaviour::OnStateUpdate(const engine::AnimatorStateInfo& stateInfo) {
    const auto actions = _AnimatorOnStateEventMap;
    for (const auto& [name, action] : actions)
        if (action) action(stateInfo);
}

void ActionBehaviour::OnStateExit() {
    const auto actions = _AnimatorOnExitEventMap;
    try {
        for (const auto& [name, action] : actions)
            if (action) action();
    } catch (...) {
        core::ConsoleLog::LogWarning("Got exception in " + GetType().Name() +
                                     " because of: " + rt::DescribeException(std::current_exception()));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ActionBehaviour)
FOX_TYPE(fox::ui::AimActionBehaviour)
