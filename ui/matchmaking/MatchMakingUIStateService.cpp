/*
 * Drives the matchmaking screen between Load and Unload. Load enters the searching state, starts
 * the timer, builds the team and map controllers and then subscribes to match signals, which are
 * passed on to both controllers. Unload takes this down, beginning with the subscriptions, and
 * switches to the loading state.
 */
#include "ui/matchmaking/MatchMakingUIStateService.h"

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/IntExtension.h"
#include "runtime/Format.h"
#include "ui/matchmaking/MatchmakingMapViewController.h"
#include "ui/matchmaking/MatchmakingTeamsViewController.h"
#include "ui/views/StandardCountView.h"

namespace fox::ui {

// Covers destruction without Unload; after Unload the list is already empty and this does nothing.
MatchMakingUIStateService::~MatchMakingUIStateService() {
    DisposeListeners();
}

void MatchMakingUIStateService::Load() {
    if (!_MakingUiPanelsService)
        throw std::logic_error("MatchMakingUIStateService loaded without MatchMakingUIPanelsService");
    _MakingUiPanelsService->SetStateGeneric<MatchMakingSearchingState>();
    _SearchPanel =
        engine::Ref<MatchMakingSearchPanel>(_MakingUiPanelsService->GetPanel<MatchMakingSearchPanel>());
    _BattlePanelLoading = engine::Ref<MatchMakingPanel>(_MakingUiPanelsService->GetPanel<MatchMakingPanel>());

    engine::Ref<StandardCountView> count(_SearchPanel ? _SearchPanel->GetView<StandardCountView>() : nullptr);
    // The lambda copies the view reference because the timer calls it after Load has returned;
    // without a view the seconds are simply not shown.
    _TimerController = std::make_unique<TimerController>(_CoroutineExecutor, [count](std::int32_t seconds) {
        if (count) count->set_Text(matchnet::protocol::IntExtension::ToCachedString(seconds));
    });
    _TimerController->StartAscendingTimer();

    auto inventory = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    // Must stay the first listener: Unload casts the front element to this class to log the
    // participant count, and with another order the log line would be silently lost.
    _Listeners.push_back(std::make_unique<MatchmakingTeamsViewController>(
        _Context, _SignalBus, *_MakingUiPanelsService, _CoroutineExecutor, _ConnectionSettings, _RequestQueue,
        inventory, _ItemConfigsService));
    _Listeners.push_back(std::make_unique<MatchmakingMapViewController>(
        _Context, _SignalBus, *_MakingUiPanelsService, _ResourceLoaderService, _SceneTypeAccordingMap));

    // Subscribing comes last, so both controllers exist before a signal is forwarded.
    if (_SignalBus) {
        _links += _SignalBus->Subscribe<&MatchMakingUIStateService::OnMatchStats>(this);
        _links += _SignalBus->Subscribe<&MatchMakingUIStateService::OnMatchData>(this);
    }
}

void MatchMakingUIStateService::Unload() {
    _links.Reset();
    if (_MakingUiPanelsService) _MakingUiPanelsService->SetStateGeneric<MatchMakingLoadingGameState>();
    if (_TimerController) _TimerController->StopTimer();
    // What the player saw of the match before the battle loads, for a headless run's output.
    if (!_Listeners.empty())
        if (auto* teams = dynamic_cast<MatchmakingTeamsViewController*>(_Listeners.front().get()))
            core::ConsoleLog::Log(
                rt::Format("Matchmaking screen: {0} participants shown", teams->ShownCount()));
    // Must follow the log above, which still reads the teams controller that this destroys.
    DisposeListeners();
}

void MatchMakingUIStateService::DisposeListeners() {
    // Every listener is disposed before the first one is destroyed.
    for (const auto& listener : _Listeners) listener->Dispose();
    _Listeners.clear();
}

void MatchMakingUIStateService::OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal) {
    for (const auto& listener : _Listeners) listener->OnSignal(signal);
}

void MatchMakingUIStateService::OnMatchData(const matchnet::MatchDataUpdatedSignal& signal) {
    for (const auto& listener : _Listeners) listener->OnSignal(signal);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MatchMakingUIStateService)
