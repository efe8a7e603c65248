/*
 * Keeps the loading screen up until four distinct kinds of report have gathered in _Events.
 * LoadService shows the screen and then subscribes to the bus: check signals go through Check,
 * which drops repeats, while a loaded menu and a forced close fill in kinds themselves, and these
 * routes all end in TryHide. Showing the screen again empties the list and restarts the count.
 * View and bus are both optional, and the shown state is kept without them.
 */
#include "core/scenes/LoadingScreenService.h"

#include <algorithm>

#include "core/scenes/AccountInfoServiceLoaded.h"
#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/LoadingFinishedSignal.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "core/scenes/PlayerIDContainerClickedSignal.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "engine/app/Application.h"

namespace fox::core {

void LoadingScreenService::LoadService() {
    ShowLoadingScreen();
    if (!_SignalBus) return;
    _links += _SignalBus->SubscribeScoped<AccountInfoServiceLoaded>(
        [this](const AccountInfoServiceLoaded& signal) {
            if (_LoadingScreenView) _LoadingScreenView->ShowPlayerId(signal.PlayerID, PlayerIdFadeSeconds);
            _PlayerID = signal.PlayerID;
        },
        this);
    _links += _SignalBus->SubscribeScoped<LoadedSceneSignal>(
        [this](const LoadedSceneSignal& signal) {
            // With WeaponLoaded already in, the list grows from one entry to four and the screen
            // hides here; from an empty list it reaches three, and the weapon's own report is the
            // fourth. A repeated menu load adds nothing until the list is cleared.
            if (signal.LoadedSceneType == SceneType::Menu &&
                std::find(_Events.begin(), _Events.end(), EventType::MenuLoaded) == _Events.end()) {
                // The menu's camera and unit are in place once it has loaded; its weapon reports itself.
                // Each kind counts once, so that an early camera or unit report cannot make the
                // screen hide before the weapon, or never.
                for (EventType type : {EventType::MenuLoaded, EventType::CameraSet, EventType::UnitLoaded}) {
                    if (std::find(_Events.begin(), _Events.end(), type) == _Events.end())
                        _Events.push_back(type);
                }
                TryHide();
            }
            _SignalBus->FireSignal(LoadingFinishedSignal{});
        },
        this);
    _links += _SignalBus->SubscribeScoped<LoadingScreenCheckSignal>(
        [this](const LoadingScreenCheckSignal& signal) { Check(signal.MyEventType); }, this);
    _links += _SignalBus->SubscribeScoped<PlayerIDContainerClickedSignal>(
        [this](const PlayerIDContainerClickedSignal&) {
            if (_LoadingScreenView) _LoadingScreenView->CopyToClipboard(_PlayerID);
        },
        this);
    _links += _SignalBus->Subscribe<ShowLoadingScreenSignal, &LoadingScreenService::ShowLoadingScreen>(this);
    _links += _SignalBus->SubscribeScoped<ForceCloseLoadingScreen>(
        [this](const ForceCloseLoadingScreen&) {
            // Assigned rather than appended, so that the size is exactly four whatever had
            // reported before.
            _Events = {EventType::MenuLoaded, EventType::CameraSet, EventType::UnitLoaded,
                       EventType::WeaponLoaded};
            TryHide();
            _Events.clear();
        },
        this);
}

void LoadingScreenService::ShowLoadingScreen() {
    // After an ordinary hide the list keeps its four kinds, and further reports are dropped as
    // repeats until this clears it.
    _Events.clear();
    _Shown = true;
    if (_LoadingScreenView) _LoadingScreenView->Show(engine::Application::Current().version());
}

void LoadingScreenService::Check(EventType type) {
    if (std::find(_Events.begin(), _Events.end(), type) != _Events.end()) return;
    _Events.push_back(type);
    TryHide();
}

void LoadingScreenService::TryHide() {
    // The size can stand for "every kind is in" only because no kind is added twice.
    if (static_cast<int>(_Events.size()) != LoadingScreenCheckSignal::EventTypeCount) return;
    _Shown = false;
    if (_LoadingScreenView) _LoadingScreenView->Hide();
    if (_SignalBus) _SignalBus->FireSignalSafe(LoadingScreenHideSignal{});
}

}  // namespace fox::core

FOX_TYPE(fox::core::LoadingScreenService)
