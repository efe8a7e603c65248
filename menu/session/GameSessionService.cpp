#include "menu/session/GameSessionService.h"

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
        const rt::Guid player = _RequestQueue ? _RequestQueue->PlayerId() : rt::Guid::Empty();
        _SignalBus->FireSignal(StartSessionStatusEventSignal{_SessionGuid.ToString(), player.ToString(),
                                                             _StartSessionDate.ToString()});
    }
    if (core::UnityEventProvider* provider = _EventProvider.get())
        pause_ = provider->OnAppPause().Subscribe<&GameSessionService::OnPause>(this);
}

void GameSessionService::OnPause(bool paused) {
    if (!paused) NewSession();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::GameSessionService)
