/*
 * Routes notification requests from the signal bus to one of two controllers, chosen by the
 * request's type. LoadService builds the controllers before it subscribes, so the first request
 * already finds both. Show has the chosen controller make the notification and take it in. The end
 * of a game closes the current notification of both controllers, a close signal only that of the
 * modal one.
 */
#include "ui/notifications/GlobalNotificationService.h"

#include <string>

#include "backend/events/CloseNotificationSignal.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::ui::GlobalNotification {

GlobalNotificationService::~GlobalNotificationService() {}

void GlobalNotificationService::LoadService() {
    // Both controllers share this one record; without a settings service it is a default one.
    _Settings = _SettingsGameService ? _SettingsGameService->GetSettings<GlobalNotificationSettings>()
                                     : std::make_shared<GlobalNotificationSettings>();
    _Controllers[NotificationType::Big] =
        std::make_shared<SequentialNotificationController>(_GlobalUiPanelsService, _Settings);
    _Controllers[NotificationType::Small] = std::make_shared<ParallelNotificationController>(
        _ResourceLoaderService, _GlobalUiPanelsService, _Settings, _RoutineExecutor);
    // Without a bus the controllers still exist, but nothing is subscribed and no request arrives
    // by signal.
    if (!_SignalBus) return;
    links_ += _SignalBus->SubscribeScoped<GlobalNotificationSignal>(
        [this](const GlobalNotificationSignalPtr& request) { Show(request); }, this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            // The map is ordered by type, so Big (0) is closed before Small (1).
            for (auto& [type, controller] : _Controllers) controller->CloseCurrentNotification(false);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<backend::CloseNotificationSignal>(
        [this](const backend::CloseNotificationSignal&) {
            if (NotificationControllerBase* big = Controller(NotificationType::Big))
                big->CloseCurrentNotification(false);
        },
        this);
}

bool GlobalNotificationService::ShowNotificationNow() const {
    // Before LoadService the map is empty, so the answer is false.
    const NotificationControllerBase* big = Controller(NotificationType::Big);
    return big && big->ShowNotificationNow();
}

NotificationControllerBase* GlobalNotificationService::Controller(NotificationType type) const {
    const auto found = _Controllers.find(type);
    return found == _Controllers.end() ? nullptr : found->second.get();
}

void GlobalNotificationService::Show(const GlobalNotificationSignalPtr& request) {
    if (!request) return;
    NotificationControllerBase* controller = Controller(request->Type);
    // A type without an entry, such as 2, is logged with its number and dropped.
    if (!controller) {
        core::ConsoleLog::LogError("No notification controller for type " +
                                   std::to_string(static_cast<int>(request->Type)) + ": request skipped");
        return;
    }
    controller->AddNotification(controller->CreateNotification(request));
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationService)
