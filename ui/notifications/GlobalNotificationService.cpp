#include "ui/notifications/GlobalNotificationService.h"

#include <stdexcept>

#include "backend/events/CloseNotificationSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"

namespace fox::ui::GlobalNotification {

GlobalNotificationService::~GlobalNotificationService() {}

void GlobalNotificationService::LoadService() {
    _Controllers[NotificationType::Big] = std::make_shared<SequentialNotificationController>();
    _Controllers[NotificationType::Small] = std::make_shared<ParallelNotificationController>();
    if (!_SignalBus) return;
    links_ += _SignalBus->SubscribeScoped<GlobalNotificationSignal>(
        [this](const GlobalNotificationSignalPtr& request) { Show(request); }, this);
    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            for (auto& [type, controller] : _Controllers) controller->CloseCurrentNotification(false);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<backend::CloseNotificationSignal>(
        [this](const backend::CloseNotificationSignal&) {
            ControllerOf(NotificationType::Big).CloseCurrentNotification(false);
        },
        this);
}

bool GlobalNotificationService::ShowNotificationNow() const {
    const auto big = _Controllers.find(NotificationType::Big);
    return big != _Controllers.end() && big->second->ShowNotificationNow();
}

void GlobalNotificationService::Show(const GlobalNotificationSignalPtr& request) {
    if (!request) return;
    auto& controller = ControllerOf(request->Type);
    controller.AddNotification(controller.CreateNotification(request));
}

NotificationControllerBase& GlobalNotificationService::ControllerOf(NotificationType type) const {
    const auto found = _Controllers.find(type);
    if (found == _Controllers.end())
        throw std::out_of_range("The given key was not present in the dictionary.");
    return *found->second;
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::GlobalNotificationService)
