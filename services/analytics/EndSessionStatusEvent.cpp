/*
 * Reports the state of the session when the app is paused. Two signal handlers keep track of the
 * current scene and the menu's panels service, while the pause handler reads the session and the
 * keys afresh, stores them in the fields and fires the record from those. The tracking has to run
 * before a pause for the reported place to be right.
 */
#include "services/analytics/EndSessionStatusEvent.h"

#include "core/scenes/LoadedSceneSignal.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::services::analytics {

EndSessionStatusEvent::EndSessionStatusEvent(const AnalyticsEventSources& sources)
    : _GameSessionService(sources.GameSessionService),
      _SignalBus(sources.SignalBus),
      _KeysModule(sources.Module<shared::KeysModule>()) {
    if (_SignalBus) {
        links_ += _SignalBus->Subscribe<&EndSessionStatusEvent::OnMenuPanels>(this);
        links_ += _SignalBus->Subscribe<&EndSessionStatusEvent::OnSceneLoaded>(this);
    }
    // The pause comes from the engine's event provider, not the bus; with no provider the scene is
    // still tracked but nothing is ever reported.
    if (core::UnityEventProvider* frames = sources.Frames())
        links_ += frames->OnAppPause().Subscribe<&EndSessionStatusEvent::OnPause>(this);
}

EndSessionStatusEvent::~EndSessionStatusEvent() = default;

void EndSessionStatusEvent::OnMenuPanels(const ui::MainMenuUiServiceSignal& signal) {
    _MainMenuUiPanelsService = signal.Service;
}

void EndSessionStatusEvent::OnSceneLoaded(const core::LoadedSceneSignal& signal) {
    _CurrentScene = signal.LoadedSceneType;
}

// Gives the type name of the menu's current panel state while in the menu scene, and otherwise the
// scene's name. Before any scene signal arrives that is the name of Loading, the field's initial
// value.
std::string EndSessionStatusEvent::LastMenu() const {
    if (_CurrentScene == core::SceneType::Menu) {
        // Before the menu's panels service is announced the scene's name stands for its state.
        const auto panels = _MainMenuUiPanelsService.lock();
        // The locked pointer keeps the service alive while its state is read; a service already
        // gone counts as no state.
        if (const auto state = panels ? panels->CurrentState() : nullptr) return state->GetType().Name();
    }
    return core::SceneTypes::Name(_CurrentScene);
}

void EndSessionStatusEvent::OnPause(bool paused) {
    // The provider also calls this with false, and that call sends nothing.
    if (!paused || !_SignalBus) return;
    _LastMenu = LastMenu();
    if (_GameSessionService) {
        _GameSessionId = _GameSessionService->SessionGuid().ToString();
        const rt::TimeSpan length = AnalyticsEventSources::UtcNow() - _GameSessionService->StartSessionDate();
        // The cast drops the fraction: a session of 90.7 seconds is reported as 90.
        _GameSessionLength = static_cast<std::int32_t>(length.TotalSeconds());
    }
    if (_KeysModule) {
        const auto keys = _KeysModule->InventoryKeys();
        const auto amount = keys ? keys->GetData<shared::protocol::CurrencyData>() : nullptr;
        // An inventory without a key entry, or an entry without currency data, counts as 0 keys.
        _KeyCount = amount ? amount->CurrentValue() : 0;
        _BattleKeyCount = _KeysModule->StorageKeysAmount();
    }
    auto event = std::make_shared<EndSessionStatusEventSignal>();
    event->GameSessionId = _GameSessionId;
    event->GameSessionLength = _GameSessionLength;
    event->LastMenu = _LastMenu;
    event->KeyCount = _KeyCount;
    event->BattleKeyCount = _BattleKeyCount;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::EndSessionStatusEvent)
