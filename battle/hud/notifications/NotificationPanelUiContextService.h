/*
 * Turns battle signals into what the local player reads on the notification panel: text
 * notifications taken from a queue and progress bars picked by data type. Subscribers held by the
 * controller watch the unit's data and raise records through the signal bus; those signals reach
 * the controller, wait in its queue and are checked again before they are shown. The context
 * service holds the panel and the services around it, and hands out the controller as a bare
 * pointer, without ownership.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/hud/notifications/NotificationSubscribers.h"
#include "battle/hud/notifications/NotificationViews.h"
#include "battle/hud/notifications/ProgressBarNotificationControllers.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/localization/ILocalization.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/tween/Tween.h"
#include "runtime/Object.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

// The local player's notification queue: one text notification at a time, in arrival order, with
// a second's pause between two, on the panel's layers; and the progress bars of the progress layer.
class NotificationUIController final : public DataGroupController<NotificationDataGroup>,
                                       public rt::IDisposable {
    FOX_CLASS(NotificationUIController, "GamePlay.Notification.NotificationUIController",
              DataGroupController<NotificationDataGroup>, rt::IDisposable)
public:
    static constexpr float kGap = 1.0f;

    struct Services {
        // Goes to the constructors of the notification records, which keep their own shared
        // pointers from it; either pointer inside may be null.
        NotificationServices Records;
        ProgressBarServices Bars;
    };

    NotificationUIController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             ui::NotificationPanel* panel, std::shared_ptr<core::SignalBus> bus,
                             std::shared_ptr<core::ILogger> logger, const Services& services);
    ~NotificationUIController() override;

    void NotificationSignalReceived(const NotificationGamePlaySignal& signal);
    void HideNotificationSignalReceived(const HideNotificationGamePlaySignal& signal);
    // Passes on just the runtime type of T and an untyped pointer, so one ordinary method serves
    // every data type. ControllerData must convert to a shared pointer to rt::Object, and a null
    // one goes through unchecked.
    template <class T>
    void ProgressBarSignalReceived(const ProgressBarNotificationGamePlaySignal<T>& signal) {
        ToggleBar(rt::TypeOf<T>(), signal.ControllerData);
    }
    void Dispose() override;

    std::size_t QueueSize() const { return _NotificationQueue.size(); }
    const NotificationViewData* ViewOf(NotificationLayerType layer) const;
    ProgressBarNotificationController* BarOf(const rt::Type& dataType) const;
    const std::vector<std::unique_ptr<NotificationSubscriberBase>>& Subscribers() const {
        return subscribers_;
    }

private:
    void PlayNextNotification();
    void PlayNotification(const NotificationGamePlaySignal& signal);
    void OnNotificationEnd();
    void ToggleBar(const rt::Type& type, const std::shared_ptr<rt::Object>& data);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::map<NotificationLayerType, NotificationViewData> _NotificationViews;
    std::map<NotificationLayerType, std::shared_ptr<engine::Tween>> _Tweens;
    // Keyed by the address of the type object, so a lookup has to use the same rt::Type instance
    // that made the entry.
    std::map<const rt::Type*, std::unique_ptr<ProgressBarNotificationController>> _ProgressBarControllerMap;
    // Signals are stored by value but share their record with the subscriber that raised them, so
    // a duration set while an entry waits is the one it has when its turn comes.
    std::deque<NotificationGamePlaySignal> _NotificationQueue;
    // Destroying a subscriber also kills its listener. The signals it raised carry a CheckNotif
    // bound to its raw pointer, so none of those may be called once this vector is cleared;
    // declared after the queue, the vector is destroyed before it.
    std::vector<std::unique_ptr<NotificationSubscriberBase>> subscribers_;
    std::shared_ptr<engine::Tween> gap_;
};

// Sets up the notification controller of the local player's unit and routes the notification signals
// to it; disposes it at the end of the match.
class NotificationPanelUiContextService final : public battle::GameContextService {
    FOX_CLASS(NotificationPanelUiContextService, "GamePlay.Notification.NotificationPanelUiContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(NotificationPanelUiContextService, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_Localization), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_CoroutineExecutor))
public:
    void Load() override;
    void Unload() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    DataControllersProcessor::Routes GetSubscriptions() override;

    // The local player's controller, once its unit is created.
    NotificationUIController* Controller() const;

private:
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);

    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    engine::Ref<ui::NotificationPanel> _Panel;
    std::int32_t localUnit_ = -1;
};

}  // namespace fox::battle::hud
