/*
 * Stores state callbacks in a table keyed by exact state type and callback type, and runs the
 * matching list when a state is entered or left. One counter numbers all entries, so each list
 * stays in rising id order, which InvokeCallBack relies on.
 */
#include "battle/common/state-machines/StateCallbacksProcessor.h"

#include <algorithm>

#include "core/utils/DisposeCallback.h"

namespace fox::battle {

std::shared_ptr<rt::IDisposable> StateCallbacksProcessor::Add(const rt::Type& stateType, CallbackType type,
                                                              std::function<void(IState&)> callback) {
    const std::uint64_t id = ++_Table->lastId;
    _Table->lists[&stateType][type].push_back(Entry{id, std::move(callback)});
    // The handle holds the table weakly, so it neither prolongs the table's life nor touches it
    // once freed.
    const std::weak_ptr<Table> weak = _Table;
    return std::make_shared<core::DisposeCallback>([weak, stateType = &stateType, type, id] {
        const std::shared_ptr<Table> table = weak.lock();
        if (!table) return;
        auto byType = table->lists.find(stateType);
        if (byType == table->lists.end()) return;
        auto list = byType->second.find(type);
        if (list == byType->second.end()) return;
        std::erase_if(list->second, [id](const Entry& e) { return e.id == id; });
    });
}

void StateCallbacksProcessor::InvokeCallBack(IState* state, CallbackType type) {
    if (!state) return;
    // Keeps the table alive until the walk ends, even if a callback destroys the processor.
    const std::shared_ptr<Table> table = _Table;
    auto byType = table->lists.find(&state->GetType());
    if (byType == table->lists.end()) return;
    auto list = byType->second.find(type);
    if (list == byType->second.end()) return;
    // Walked by id, the list re-read at each step: removals skip, additions join at the end.
    std::uint64_t last = 0;
    // With ids 1, 2, 3, if callback 1 disposes 2, the next search above 1 lands on 3.
    while (true) {
        const std::vector<Entry>& entries = list->second;
        auto next =
            std::find_if(entries.begin(), entries.end(), [last](const Entry& e) { return e.id > last; });
        if (next == entries.end()) return;
        last = next->id;
        // Copied because the callback may erase its own entry or grow the vector, invalidating
        // `next`.
        const std::function<void(IState&)> callback = next->callback;
        callback(*state);
    }
}

std::size_t StateCallbacksProcessor::Count(const rt::Type& stateType, CallbackType type) const {
    auto byType = _Table->lists.find(&stateType);
    if (byType == _Table->lists.end()) return 0;
    auto list = byType->second.find(type);
    return list == byType->second.end() ? 0 : list->second.size();
}

}  // namespace fox::battle
