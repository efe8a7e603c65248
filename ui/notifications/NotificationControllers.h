#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/notifications/GlobalNotificationBase.h"
#include "ui/notifications/GlobalNotificationSettings.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/notifications/NotificatorWidget.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/UiPanelsService.h"

namespace fox::ui::GlobalNotification {

using GlobalPanelsService = UiPanelsService<core::CoreContext>;
using NotificationPtr = std::shared_ptr<GlobalNotificationBase>;

// Queues the notification objects of one NotificationType and shows them.
class NotificationControllerBase : public rt::Object {
    FOX_CLASS(NotificationControllerBase, "GlobalNotification.NotificationControllerBase", rt::Object)
public:
    NotificationControllerBase(std::shared_ptr<GlobalPanelsService> panels,
                               std::shared_ptr<GlobalNotificationSettings> settings);

    virtual bool ShowNotificationNow() const = 0;
    virtual void AddNotification(NotificationPtr notification) = 0;
    virtual void ShowNotification() = 0;
    virtual void CloseCurrentNotification(bool force) = 0;
    virtual NotificationPtr CreateNotification(GlobalNotificationSignalPtr request) = 0;

    const std::deque<NotificationPtr>& NotificationQueue() const { return _NotificationQueue; }

protected:
    std::deque<NotificationPtr> _NotificationQueue;
    std::shared_ptr<GlobalNotificationSettings> Settings;
    std::shared_ptr<GlobalPanelsService> GlobalUiPanelsService;
};

// Modal notifications, strictly one after another in the order they came: the head of the queue is
// on screen until it has hidden. The style InGameSettingsPopup goes on the pause panel.
class SequentialNotificationController final : public NotificationControllerBase {
    FOX_CLASS(SequentialNotificationController, "GlobalNotification.SequentialNotificationController",
              NotificationControllerBase)
public:
    SequentialNotificationController(std::shared_ptr<GlobalPanelsService> panels,
                                     std::shared_ptr<GlobalNotificationSettings> settings);
    ~SequentialNotificationController() override;

    bool ShowNotificationNow() const override { return !_NotificationQueue.empty(); }
    void AddNotification(NotificationPtr notification) override;
    void ShowNotification() override;
    // The head hides without force (the back key, the match's end) or with it (the close button).
    void CloseCurrentNotification(bool force) override;
    // A side click: a forced close, unless the head's request refuses side clicks.
    void CloseCurrentNotification();
    NotificationPtr CreateNotification(GlobalNotificationSignalPtr request) override;

private:
    void OnNotificationHidden(GlobalNotificationBase* notification);
    void ListenToPanel(core::Panel* panel);

    engine::Ref<GlobalNotificationPanel> _BigGlobalNotificationPanel;
    engine::Ref<GamePlay::GlobalNotificationView> _BigGlobalNotificationView;
    engine::Ref<GamePausePanel> _SmallGlobalNotificationPanel;
    engine::Ref<GamePlay::GlobalNotificationView> _SmallGlobalNotificationView;
    std::vector<rt::ScopedSubscription> panelLinks_;
    rt::ScopedSubscription headLink_;
    NotificationPtr retired_;  // the last one hidden, let go of once its hide has returned
};

// Notificators in parallel: each starts NotificatorSplitTime seconds of game time after the one before,
// in a widget from the stack of idle ones (made under the notificators panel when the stack is empty).
class ParallelNotificationController final : public NotificationControllerBase {
    FOX_CLASS(ParallelNotificationController, "GlobalNotification.ParallelNotificationController",
              NotificationControllerBase)
public:
    ParallelNotificationController(std::shared_ptr<core::IResourceLoaderService> loader,
                                   std::shared_ptr<GlobalPanelsService> panels,
                                   std::shared_ptr<GlobalNotificationSettings> settings,
                                   std::shared_ptr<core::ICoroutineExecutor> routines);
    ~ParallelNotificationController() override;

    // Notificators never block the back key and cannot be closed.
    bool ShowNotificationNow() const override { return false; }
    void AddNotification(NotificationPtr notification) override;
    void ShowNotification() override;
    void CloseCurrentNotification(bool) override {}
    NotificationPtr CreateNotification(GlobalNotificationSignalPtr request) override;

    std::size_t IdleWidgets() const { return _NotificationPool.size(); }

private:
    void TryShow();
    engine::Coroutine Pause();
    void OnNotificationHidden(GlobalNotificationBase* notification);

    std::vector<engine::Ref<NotificatorWidget>> _NotificationPool;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    engine::Ref<NotificatorWidget> _Template;
    engine::Ref<core::ViewsContainer> _Container;
    engine::CoroutineHandle _PauseRoutine;
    bool pausing_ = false;
    engine::Ref<NotificatorsPanel> _NotificatorsPanel;
    // The notices on screen (the queue only holds those waiting), each with its hide link.
    std::vector<std::pair<NotificationPtr, rt::ScopedSubscription>> showing_;
    std::vector<NotificationPtr> retired_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fox::ui::GlobalNotification
