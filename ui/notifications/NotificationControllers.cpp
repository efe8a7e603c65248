#include "ui/notifications/NotificationControllers.h"

#include <utility>

namespace fox::ui::GlobalNotification {

void SequentialNotificationController::AddNotification(GlobalNotificationSignalPtr notification) {
    if (!notification) return;
    _NotificationQueue.push_back(std::move(notification));
    if (_NotificationQueue.size() == 1) ShowNotification();
}

void SequentialNotificationController::CloseCurrentNotification(bool force) {
    if (_NotificationQueue.empty()) return;
    const auto current = std::move(_NotificationQueue.front());
    _NotificationQueue.pop_front();
    if (force && current->CloseAction) current->CloseAction();
    if (!_NotificationQueue.empty()) ShowNotification();
}

}  // namespace fox::ui::GlobalNotification

FOX_TYPE(fox::ui::GlobalNotification::NotificationControllerBase)
FOX_TYPE(fox::ui::GlobalNotification::SequentialNotificationController)
FOX_TYPE(fox::ui::GlobalNotification::ParallelNotificationController)
