/*
 * Polls a condition from a coroutine and calls back when it reaches the wanted value; the two
 * public methods differ only in that value.
 */
#include "core/frame/DelayedActionsService.h"

#include <stdexcept>

namespace fox::core {

namespace {

// With `until` false the loop goes on while the condition returns true, and with true the reverse.
// An empty condition ends the wait after one step, and the callback still runs.
engine::Coroutine WaitFor(std::function<bool()> condition, bool until, std::function<void()> callback) {
    do {
        co_await nullptr;  // never tested inside the call itself
    } while (condition && condition() != until);
    if (callback) callback();
}

}  // namespace

void DelayedActionsService::WaitWhile(std::function<bool()> condition, std::function<void()> callback) {
    if (!_UnityEventProvider) throw std::logic_error("DelayedActionsService: no UnityEventProvider");
    _UnityEventProvider->StartCoroutine(WaitFor(std::move(condition), false, std::move(callback)));
}

void DelayedActionsService::WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    if (!_UnityEventProvider) throw std::logic_error("DelayedActionsService: no UnityEventProvider");
    _UnityEventProvider->StartCoroutine(WaitFor(std::move(condition), true, std::move(callback)));
}

}  // namespace fox::core

FOX_TYPE(fox::core::DelayedActionsService)
