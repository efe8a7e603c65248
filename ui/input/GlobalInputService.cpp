/*
 * Polls the back key on late updates between LoadService and UnloadService, firing at most one
 * signal per check.
 */
#include "ui/input/GlobalInputService.h"

#include "backend/events/CloseNotificationSignal.h"
#include "engine/input/Input.h"
#include "ui/input/BackClickSignal.h"

namespace fox::ui {

void GlobalInputService::LoadService() {
    // The callback holds a bare `this`, so the subscription must end before the service does;
    // lateUpdate_ keeps it for that.
    if (_EventProvider) lateUpdate_ = _EventProvider->OnLateUpdate().Subscribe([this] { CheckBackKey(); });
}

void GlobalInputService::UnloadService() {
    lateUpdate_.Reset();
}

void GlobalInputService::CheckBackKey() {
    if (!_SignalBus || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (_GlobalNotificationService && _GlobalNotificationService->ShowNotificationNow())
        _SignalBus->FireSignal(backend::CloseNotificationSignal{});
    else
        _SignalBus->FireSignal(BackClickSignal{});
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GlobalInputService)
