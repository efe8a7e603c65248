/*
 * Turns create and kill signals from the bus into coroutines, keeping one handle per listener id
 * in _CoroutineDictionary. Load subscribes the three handlers, which start or stop routines
 * through the executor, and Unload ends both. An id stays taken after its routine has finished,
 * until a kill signal or Unload removes it.
 */
#include "core/signals/listeners/DataListeningContextService.h"

#include <stdexcept>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::core {

void DataListeningContextService::Load() {
    // Checked here once, before any subscription exists, so the handlers and the loop in Unload
    // use the executor without testing it.
    if (!_CoroutineExecutor)
        throw std::logic_error("DataListeningContextService loaded without _CoroutineExecutor");
    _links += _SignalBus->Subscribe<&DataListeningContextService::OnCreateListener>(this);
    _links += _SignalBus->Subscribe<&DataListeningContextService::OnCreateSimpleListener>(this);
    _links += _SignalBus->Subscribe<&DataListeningContextService::OnKillListener>(this);
}

void DataListeningContextService::Unload() {
    // Subscriptions end first, so that no create signal can add a routine while the stored ones
    // are being stopped.
    _links.Reset();
    for (auto& [id, handle] : _CoroutineDictionary) _CoroutineExecutor->StopCoroutine(handle);
    _CoroutineDictionary.clear();
}

bool DataListeningContextService::CanCreate(const rt::Guid& id) const {
    if (!HasListener(id)) return true;
    ConsoleLog::LogError("tried to create new listener, but there's already one");
    return false;
}

void DataListeningContextService::OnCreateListener(const CreateListenerSignal& signal) {
    if (!CanCreate(signal.ListenerId)) return;
    _CoroutineDictionary[signal.ListenerId] = _CoroutineExecutor->StartCoroutine(DataListenerRoutine(signal));
}

void DataListeningContextService::OnCreateSimpleListener(const CreateSimpleSignalListener& signal) {
    if (!CanCreate(signal.ListenerId)) return;
    _CoroutineDictionary[signal.ListenerId] =
        _CoroutineExecutor->StartCoroutine(SimpleListenerRoutine(signal));
}

void DataListeningContextService::OnKillListener(const KillListenerSignal& signal) {
    auto it = _CoroutineDictionary.find(signal.ListenerId);
    if (it == _CoroutineDictionary.end()) return;
    _CoroutineExecutor->StopCoroutine(it->second);
    _CoroutineDictionary.erase(it);
}

// The signal is taken by value: the routine lives on after the handler returns, so it needs its
// own copy of the callbacks.
engine::Coroutine DataListeningContextService::DataListenerRoutine(CreateListenerSignal signal) {
    // Without a getter or a game context the condition is called with a null group.
    ObjectPtr group =
        signal.GetTargetDataGroup && _GameContext ? signal.GetTargetDataGroup(*_GameContext) : nullptr;
    for (;;) {
        co_await engine::WaitUntil([&] { return signal.WaitUntil(group); });
        if (signal.OnEventTriggered) signal.OnEventTriggered();
        if (!signal.ResetOnTimer) co_return;
        // The condition is tested again only after this wait. With 5 seconds, a condition that
        // keeps holding fires about every 5 seconds, and one that has lapsed is waited for anew.
        co_await engine::WaitForSeconds(*signal.ResetOnTimer);
    }
}

engine::Coroutine DataListeningContextService::SimpleListenerRoutine(CreateSimpleSignalListener signal) {
    co_await engine::WaitUntil(signal.WaitUntil);
    if (signal.CheckTime) {
        co_await engine::WaitForSeconds(*signal.CheckTime);
        if (!signal.WaitUntil()) co_await SimpleListenerRoutine(signal);
    }
    if (signal.OnEventTriggered) signal.OnEventTriggered();
    co_await engine::WaitUntil(signal.ExitCondition);
    if (signal.OnExitTriggered) signal.OnExitTriggered();
    if (signal.ResetCondition) {
        co_await signal.ResetCondition();
        co_await SimpleListenerRoutine(signal);
    }
}

engine::Coroutine DataListeningContextService::WaitForCondition(std::function<bool()> condition,
                                                                float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (condition()) co_return;
    co_await nullptr;
    co_await WaitForCondition(std::move(condition), seconds);
}

}  // namespace fox::core

FOX_TYPE(fox::core::DataListeningContextService)
