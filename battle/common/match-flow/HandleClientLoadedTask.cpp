/*
 * Tells the match host that this client has loaded, then completes once two independent conditions
 * hold: as many unit records have arrived as the match has clients, and the current client drives
 * a unit. Run subscribes and starts a timeout; OnDataCreated and OnChangeDriver each raise one
 * flag and call CheckReady, which starts the finishing coroutine. The timeout instead reports an
 * error and loads the menu.
 */
#include "battle/common/match-flow/HandleClientLoadedTask.h"

#include "battle/common/signals/BattleSignals.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "engine/coroutine/YieldInstructions.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::battle::startup {

HandleClientLoadedTask::HandleClientLoadedTask() = default;

HandleClientLoadedTask::~HandleClientLoadedTask() {
    Unsubscribe();
}

void HandleClientLoadedTask::Run() {
    // After the queue's own handlers, which attached when it started the task.
    onComplete_ = OnComplete.Subscribe([this](core::Task&) {
        _SignalBus->FireSignal(GameIsReadySignal{});
        Unsubscribe();
    });
    onFailed_ = OnFailed.Subscribe([this](core::Task&, const std::exception_ptr&) { Unsubscribe(); });
    _MessageSender->SendNetworkSignal(std::make_shared<matchnet::protocol::ClientLoadedSignal>(), true, true);
    links_ += _SignalBus->SubscribeScoped<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            OnDataCreated(s);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) { OnChangeDriver(s); }, this);
    // A MaxLoadingTime of 45 waits 90 seconds; without settings the wait is 120.
    const float limit = static_cast<float>(_ConnectionSettings ? _ConnectionSettings->MaxLoadingTime : 60);
    _LoadingWaitCoroutine = _CoroutineExecutor->StartCoroutine(LoadingWait(2.0f * limit));
}

void HandleClientLoadedTask::OnDataCreated(
    const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>&) {
    ++_Count;
    const auto clients = _MatchData && _MatchData->ClientsData ? _MatchData->ClientsData->size() : 0;
    // With four clients the fourth record raises the flag. Without match data the expected number
    // is 0, which the count, already at least 1 here, does not equal.
    if (static_cast<std::size_t>(_Count) != clients) return;
    core::ConsoleLog::Log("<b>All is loaded. Show all shit!</b>");
    _AllCharactersLoaded = true;
    CheckReady();
}

void HandleClientLoadedTask::OnChangeDriver(const ChangeDriverSignal& signal) {
    if (!signal.Data) return;
    auto current = signal.Data->GetData<shared::protocol::CurrentClientData>();
    if (!current || !current->IsCurrent()) return;
    _CurrentReady = true;
    CheckReady();
}

void HandleClientLoadedTask::CheckReady() {
    // The flags may be raised in either order, so both handlers come here. finishing_ keeps a
    // later driver change from starting a second finish.
    if (!_AllCharactersLoaded || !_CurrentReady || finishing_) return;
    finishing_ = true;
    // Stopped first, so the timeout cannot load the menu while the finish waits for the end of the
    // frame.
    if (_LoadingWaitCoroutine.running()) _CoroutineExecutor->StopCoroutine(_LoadingWaitCoroutine);
    _CoroutineExecutor->StartCoroutine(FinishAtEndOfFrame());
}

void HandleClientLoadedTask::Unsubscribe() {
    links_.Reset();
}

engine::Coroutine HandleClientLoadedTask::LoadingWait(float seconds) {
    // alive_ dies with the task, so an expired pointer after the wait means that no member may be
    // touched.
    std::weak_ptr<const bool> alive = alive_;
    co_await engine::WaitForSeconds(seconds);
    if (alive.expired()) co_return;
    // A unit or driver that arrives late must not finish a task that has given up.
    Unsubscribe();
    _SignalBus->FireSignalSafe(core::ConnectionErrorSignal{core::ErrorType::MaxSceneLoadingTime});
    _SignalBus->FireSignal(core::ShowLoadingScreenSignal{});
    // Neither complete nor failed: the menu's load replaces this queue.
    _SceneManagerService->LoadScene(core::SceneType::Menu);
}

engine::Coroutine HandleClientLoadedTask::FinishAtEndOfFrame() {
    std::weak_ptr<const bool> alive = alive_;
    co_await engine::WaitForEndOfFrame{};
    if (alive.expired()) co_return;
    // Goes out before Complete, whose handler fires GameIsReadySignal.
    _SignalBus->FireSignal(core::ForceCloseLoadingScreen{});
    Complete();
}

}  // namespace fox::battle::startup

FOX_TYPE(fox::battle::GameIsReadySignal)
FOX_TYPE(fox::battle::startup::HandleClientLoadedTask)
