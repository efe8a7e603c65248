#pragma once

#include <deque>
#include <memory>

#include "runtime/Object.h"
#include "ui/notifications/GlobalNotificationSignal.h"

namespace fox::ui::GlobalNotification {

using GlobalNotificationSignalPtr = std::shared_ptr<GlobalNotificationSignal>;

// The notification objects are not built: a controller queues the requests themselves, and the one at
// the head of the queue counts as on screen.
class NotificationControllerBase : public rt::Object {
    FOX_CLASS(NotificationControllerBase, "GlobalNotification.NotificationControllerBase", rt::Object)
public:
    virtual bool ShowNotificationNow() const = 0;
    virtual void AddNotification(GlobalNotificationSignalPtr notification) = 0;
    virtual void ShowNotification() = 0;
    virtual void CloseCurrentNotification(bool force) = 0;
    virtual GlobalNotificationSignalPtr CreateNotification(GlobalNotificationSignalPtr request) {
        return request;
    }

    const std::deque<GlobalNotificationSignalPtr>& NotificationQueue() const { return _NotificationQueue; }

protected:
    std::deque<GlobalNotificationSignalPtr> _NotificationQueue;
};

// Modal notifications, strictly one after another in the order they came.
class SequentialNotificationController final : public NotificationControllerBase {
    FOX_CLASS(SequentialNotificationController, "GlobalNotification.SequentialNotificationController",
              NotificationControllerBase)
public:
    bool ShowNotificationNow() const override { return !_NotificationQueue.empty(); }
    void AddNotification(GlobalNotificationSignalPtr notification) override;
    void ShowNotification() override {}
    // The one on screen goes, and the next waiting is shown; only a forced close runs its close action.
    void CloseCurrentNotification(bool force) override;
};

// Small notices that hide by themselves: with no widgets to show them in, each is gone as it comes.
class ParallelNotificationController final : public NotificationControllerBase {
    FOX_CLASS(ParallelNotificationController, "GlobalNotification.ParallelNotificationController",
              NotificationControllerBase)
public:
    bool ShowNotificationNow() const override { return false; }
    void AddNotification(GlobalNotificationSignalPtr) override {}
    void ShowNotification() override {}
    void CloseCurrentNotification(bool) override {}
};

}  // namespace fox::ui::GlobalNotification
