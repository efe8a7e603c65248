#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/common/state-machines/CallbackType.h"
#include "battle/common/state-machines/IState.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

namespace fox::battle {

// Callbacks on entering and leaving states, by the state's exact run-time type.
class StateCallbacksProcessor {
public:
    StateCallbacksProcessor() : _Table(std::make_shared<Table>()) {}
    StateCallbacksProcessor(const StateCallbacksProcessor&) = delete;
    StateCallbacksProcessor& operator=(const StateCallbacksProcessor&) = delete;

    // Appends the callback under (S, type). Disposing the handle removes it; dropping the handle does
    // not, and the handle outliving the processor is harmless.
    template <class S>
    std::shared_ptr<rt::IDisposable> SubscribeToState(CallbackType type, std::function<void(S&)> callback) {
        auto erased = [callback = std::move(callback)](IState& state) { callback(static_cast<S&>(state)); };
        return Add(rt::TypeOf<S>(), type, std::move(erased));
    }

    // Calls, in order, every callback under the state's exact type and `type`; a callback removed
    // meanwhile is skipped, one added meanwhile is called in its turn. Nothing for a null state.
    void InvokeCallBack(IState* state, CallbackType type);

    // Callbacks under (exact type, callback type).
    std::size_t Count(const rt::Type& stateType, CallbackType type) const;

private:
    struct Entry {
        std::uint64_t id;
        std::function<void(IState&)> callback;
    };
    struct Table {
        std::unordered_map<const rt::Type*, std::map<CallbackType, std::vector<Entry>>> lists;
        std::uint64_t lastId = 0;
    };
    std::shared_ptr<rt::IDisposable> Add(const rt::Type& stateType, CallbackType type,
                                         std::function<void(IState&)> callback);

    std::shared_ptr<Table> _Table;
};

}  // namespace fox::battle
