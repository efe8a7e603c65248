/*
 * Connects the signal bus, the badge controller and the badge widgets. Load subscribes to each
 * signal type, builds the controller and then publishes the service through the widgets' static
 * pointer. From then on a signal goes from the bus to OnSignal of each listener, and the
 * controller's providers report their counts to the base class, which redraws the widgets.
 */
#include "menu/badges/BadgeNotificationService.h"

#include "core/logging/ConsoleLog.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/badges/BadgeSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu::badges {

BadgeNotificationService::~BadgeNotificationService() {
    // Clears the static pointer first, so that no widget finds the service through it while its
    // parts are going.
    ReleaseWidgets();
    // The controllers, and the provider links in them, end before the providers.
    _SignalListeners.clear();
}

// The bus hands class signals over as shared pointers and the others by reference, so the
// handler's parameter has to match the kind of TSignal. The branch is chosen at compile time.
template <class TSignal>
void BadgeNotificationService::SubscribeUpdate() {
    if constexpr (core::detail::IsClassSignal<TSignal>) {
        _SignalBus->Subscribe<TSignal>(
            [this](const std::shared_ptr<TSignal>& signal) {
                for (const auto& listener : _SignalListeners) listener->OnSignal(signal);
            },
            this);
    } else {
        _SignalBus->Subscribe<TSignal>(
            [this](const TSignal& signal) {
                for (const auto& listener : _SignalListeners) listener->OnSignal(signal);
            },
            this);
    }
}

// The handlers read _SignalListeners when a signal arrives, so subscribing before the controller
// exists is fine: until then the loop finds an empty list.
void BadgeNotificationService::Load() {
    if (_SignalBus) {
        SubscribeUpdate<NewItemForUnlockSignal>();
        SubscribeUpdate<NewUpgradeForUnlockSignal>();
        SubscribeUpdate<ui::WeaponClickSignal>();
        SubscribeUpdate<BodyPartClickSignal>();
        SubscribeUpdate<ui::ConsumableClickSignal>();
        SubscribeUpdate<ui::UpgradeClickSignal>();
        SubscribeUpdate<UnlockUpgradeLocalSignal>();
        SubscribeUpdate<ui::UpgradeViewedSignal>();
        SubscribeUpdate<core::UnloadedSceneSignal>();
        // Equipping changes no badge; it reaches the controller all the same.
        SubscribeUpdate<shared::EquipUpgradeSharedLogicSignal>();
    }
    CreateControllers();
    // Set last, so a widget that registers through the pointer finds the stored counts already in
    // the sums.
    ui::DefaultBadgeNotificationWidget::BadgeNotifications = this;
}

// Without an inventory module the controller is still made, but it has no providers and its
// handlers find nothing to set.
void BadgeNotificationService::CreateControllers() {
    auto inventory = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    if (!inventory) core::ConsoleLog::LogWarning("BadgeNotificationService: no inventory module, no badges");
    // The controller calls the callback from its own constructor, so its providers are registered
    // before it joins the list.
    _SignalListeners.push_back(std::make_shared<ItemBadgeController>(
        _Context, _SignalBus, std::move(inventory), _Storage, _FrameEventProvider,
        [this](const std::shared_ptr<BadgeNotificationProvider>& provider) {
            return RegisterProvider(provider);
        }));
}

// Lets go of the widgets only; the controller and the providers stay until destruction.
void BadgeNotificationService::Unload() {
    ReleaseWidgets();
}

void BadgeNotificationService::ReleaseWidgets() {
    // The pointer may by now belong to another service, which must keep it.
    if (ui::DefaultBadgeNotificationWidget::BadgeNotifications == this)
        ui::DefaultBadgeNotificationWidget::BadgeNotifications = nullptr;
    Widgets.clear();
}

}  // namespace fox::menu::badges

FOX_TYPE(fox::menu::badges::BadgeNotificationService)
