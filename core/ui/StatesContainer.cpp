/*
 * Walks its live views on a state change and matches the new name against the list of each one; a
 * view with an empty list is hidden in every state.
 */
#include "core/ui/StatesContainer.h"

#include <algorithm>

namespace fox::core {

void StatesContainer::AdditionalAction(StateView* /*view*/, bool /*isActive*/) {}

void StatesContainer::SetState(const std::string& state,
                               const std::function<void(ViewsContainer*)>& activeStateAction) {
    // Stored before the loop, so the hook and the callback already read the new state from
    // CurrentState().
    _CurrentState = state;
    for (const engine::Ref<StateView>& ref : Views) {
        StateView* view = ref.get();
        if (!view) continue;
        const bool active = std::find(view->ActiveInStates.begin(), view->ActiveInStates.end(), state) !=
                            view->ActiveInStates.end();
        AdditionalAction(view, active);
        view->SetActive(active, kStateFadeDuration, {}, false);
        if (activeStateAction && active) activeStateAction(view);
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::StatesContainer)
