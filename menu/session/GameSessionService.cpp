/*
 * Keeps a random id and a UTC start time for the current session. LoadService makes the first
 * session, fires its report on the bus and then listens for pauses.
 */
#include "menu/session/GameSessionService.h"

#include <memory>

#include "engine/time/Time.h"
#include "menu/session/StartSessionStatusEventSignal.h"

namespace fox::menu {

void GameSessionService::NewSession() {
    _SessionGuid = rt::Guid::NewGuid();
    _StartSessionDate = rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc);
}

void GameSessionService::LoadService() {
    NewSession();
    if (_SignalBus) {
        // Without a player id provider the report still goes out, carrying the empty Guid as text.
        const rt::Guid player = _RequestQueue ? _RequestQueue->PlayerId() : rt::Guid::Empty();
        auto start = std::make_shared<StartSessionStatusEventSignal>();
        start->GameSessionId = _SessionGuid.ToString();
        start->PlayerId = player.ToString();
        start->Date = _StartSessionDate.ToString();
        _SignalBus->FireSignal(start);
    }
    if (core::UnityEventProvider* provider = _EventProvider.get())
        pause_ = provider->OnAppPause().Subscribe<&GameSessionService::OnPause>(this);
}

void GameSessionService::OnPause(bool paused) {
    // Going into pause keeps the session; the resume replaces both id and date.
    if (!paused) NewSession();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::GameSessionService)
