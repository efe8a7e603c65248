/*
 * Collects the signals that call for a notification and answers them with the signal a visitor
 * builds. LoadService prepares the settings, then subscribes: Listen ties a signal type to a fixed
 * notification id, while ListenObject asks the arriving signal for its id and lets it pick the
 * visitor's method. Both end in Handle, which finds the content for the id, chooses a visitor by
 * the notification type and fires the visitor's ResultSignal, if it made one. Two further handlers
 * only translate a signal into another that is listened to here. The subscriptions are gathered in
 * links_.
 */
#include "menu/notifications/NotificationAggregatorService.h"

#include <type_traits>

#include "core/di/InvalidCastException.h"
#include "core/logging/ConsoleLog.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

namespace fox::menu {

using backend::GlobalNotificationId;

std::string GlobalNotificationIdName(GlobalNotificationId id) {
    switch (id) {
// Label and text are made from one name, so they cannot drift apart: LeaveBattle returns
// "LeaveBattle". A new id needs its own line here to be logged by name.
#define FOX_NOTIFICATION_ID_NAME(N) \
    case GlobalNotificationId::N: return #N;
        FOX_NOTIFICATION_ID_NAME(BuyContractSlot)
        FOX_NOTIFICATION_ID_NAME(NoContractSlot)
        FOX_NOTIFICATION_ID_NAME(PromocodeError)
        FOX_NOTIFICATION_ID_NAME(BuyItem)
        FOX_NOTIFICATION_ID_NAME(ItemEquip)
        FOX_NOTIFICATION_ID_NAME(ItemUpgrade)
        FOX_NOTIFICATION_ID_NAME(ItemUnlock)
        FOX_NOTIFICATION_ID_NAME(ConnectionError)
        FOX_NOTIFICATION_ID_NAME(UpdateClient)
        FOX_NOTIFICATION_ID_NAME(NoInternet)
        FOX_NOTIFICATION_ID_NAME(NotEnoughCurrency)
        FOX_NOTIFICATION_ID_NAME(ChangeAvatar)
        FOX_NOTIFICATION_ID_NAME(LeaveBattle)
        FOX_NOTIFICATION_ID_NAME(Quit)
        FOX_NOTIFICATION_ID_NAME(ArsenalConsumableBuy)
        FOX_NOTIFICATION_ID_NAME(ItemUnEquip)
        FOX_NOTIFICATION_ID_NAME(ItemLocked)
        FOX_NOTIFICATION_ID_NAME(NotEnoughUpgradeCurrency)
        FOX_NOTIFICATION_ID_NAME(CasePreview)
        FOX_NOTIFICATION_ID_NAME(GetFromCases)
        FOX_NOTIFICATION_ID_NAME(Save)
        FOX_NOTIFICATION_ID_NAME(Reset)
        FOX_NOTIFICATION_ID_NAME(TryCloseGameHudCustomization)
        FOX_NOTIFICATION_ID_NAME(InGameSettings)
        FOX_NOTIFICATION_ID_NAME(Caching)
        FOX_NOTIFICATION_ID_NAME(UpgradeWeaponForUnlock)
#undef FOX_NOTIFICATION_ID_NAME
    }
    // Reached by a value without a case above, which is then given as its number.
    return std::to_string(static_cast<int>(id));
}

NotificationAggregatorService::~NotificationAggregatorService() {}

template <class TSignal>
void NotificationAggregatorService::Listen(GlobalNotificationId id, const char* signalName) {
    // The inner lambda holds the signal by reference; this works because Handle calls it before
    // returning and does not keep it.
    const auto visit = [this, id, signalName](const TSignal& signal) {
        Handle(id, signalName,
               [&signal](NotificationVisitor& visitor, const NotificationVisitor::Content& c) {
                   visitor.Visit(signal, c);
               });
    };
    // Signal types derived from rt::Object arrive as shared pointers and are skipped when null;
    // plain structs arrive by reference. The choice is made at compile time, so both kinds share
    // one visit.
    if constexpr (std::is_base_of_v<rt::Object, TSignal>) {
        links_ += _SignalBus->SubscribeScoped<TSignal>(
            [visit](const std::shared_ptr<TSignal>& signal) {
                if (signal) visit(*signal);
            },
            this);
    } else {
        links_ += _SignalBus->SubscribeScoped<TSignal>(visit, this);
    }
}

template <class TSignal>
void NotificationAggregatorService::ListenObject(const char* signalName) {
    links_ += _SignalBus->SubscribeScoped<TSignal>(
        [this, signalName](const std::shared_ptr<TSignal>& signal) {
            if (!signal) return;
            // The id is read on each arrival, so two signals of one type may lead to different
            // notifications. Accept lets the signal's own class choose the Visit call, which this
            // template therefore need not know.
            Handle(signal->NotificationId(), signalName,
                   [&signal](NotificationVisitor& visitor, const NotificationVisitor::Content& c) {
                       signal->Accept(visitor, c);
                   });
        },
        this);
}

void NotificationAggregatorService::LoadService() {
    _Settings =
        _SettingsGameService ? _SettingsGameService->GetSettings<ui::GlobalNotificationSettings>() : nullptr;
    // A default object stands in for missing settings, because Handle uses _Settings without a
    // null check. Init comes before the subscriptions, so no signal is handled with settings that
    // have not been through it.
    if (!_Settings) _Settings = std::make_shared<ui::GlobalNotificationSettings>();
    _Settings->Init();
    // Without a bus nothing is subscribed; the handlers below therefore use _SignalBus unchecked.
    if (!_SignalBus) return;
    ListenObject<ui::TryQuitApplicationSignal>("TryQuitApplicationSignal");
    ListenObject<ui::ArsenalConsumableBuySignal>("ArsenalConsumableBuySignal");
    // The Leave button of the in-battle settings menu fires this signal right after asking for its
    // own notification to close, so that click leads to the LeaveBattle notification.
    Listen<battle::TryLeaveBattleSignal>(GlobalNotificationId::LeaveBattle, "TryLeaveBattleSignal");
    Listen<ShowAvatarChangePopupSignal>(GlobalNotificationId::ChangeAvatar, "ShowAvatarChangePopupSignal");
    ListenObject<ui::NotEnoughCurrencySignal>("NotEnoughCurrencySignal");
    Listen<ShowCasePreviewSignal>(GlobalNotificationId::CasePreview, "ShowCasePreviewSignal");
    Listen<NotEnoughUpgradeCurrencySignal>(GlobalNotificationId::NotEnoughUpgradeCurrency,
                                           "NotEnoughUpgradeCurrencySignal");
    Listen<backend::NoInternetSignal>(GlobalNotificationId::NoInternet, "NoInternetSignal");
    Listen<backend::UpdateClientSignal>(GlobalNotificationId::UpdateClient, "UpdateClientSignal");
    Listen<core::ConnectionErrorSignal>(GlobalNotificationId::ConnectionError, "ConnectionErrorSignal");
    ListenObject<ui::ItemEquipNotificationSignal>("ItemEquipNotificationSignal");
    // The unlock is not handled as a notification itself: it is turned into the pop-up signal that
    // the ItemUnlock subscription below picks up. Its content is not read, so there is no null
    // check.
    links_ += _SignalBus->SubscribeScoped<ui::UnlockWeaponBodyPartSignal>(
        [this](const std::shared_ptr<ui::UnlockWeaponBodyPartSignal>&) {
            _SignalBus->FireSignal(UnlockWeaponBodyPartUpgradePopupSignal{});
        },
        this);
    // The same relay for a raised item level, which comes back through the ItemUpgrade
    // subscription below.
    links_ += _SignalBus->SubscribeScoped<shared::UpgradeItemLevelSharedLogicSignal>(
        [this](const std::shared_ptr<shared::UpgradeItemLevelSharedLogicSignal>&) {
            _SignalBus->FireSignal(UpgradeItemPopupSignal{});
        },
        this);
    ListenObject<ui::BuyItemPopupSignal>("BuyItemPopupSignal");
    Listen<PromocodeErrorSignal>(GlobalNotificationId::PromocodeError, "PromocodeErrorSignal");
    Listen<NoContractSlotSignal>(GlobalNotificationId::NoContractSlot, "NoContractSlotSignal");
    Listen<BuyContractSlotSignal>(GlobalNotificationId::BuyContractSlot, "BuyContractSlotSignal");
    Listen<UnlockWeaponBodyPartUpgradePopupSignal>(GlobalNotificationId::ItemUnlock,
                                                   "UnlockWeaponBodyPartUpgradePopupSignal");
    Listen<UpgradeItemPopupSignal>(GlobalNotificationId::ItemUpgrade, "UpgradeItemPopupSignal");
    ListenObject<ui::ItemUnEquipNotificationSignal>("ItemUnEquipNotificationSignal");
    ListenObject<ui::ItemIsLockedNotificationSignal>("ItemIsLockedNotificationSignal");
    ListenObject<ui::LockedByItemLevelSignal>("LockedByItemLevelSignal");
    Listen<GetFromCasesNotificationSignal>(GlobalNotificationId::GetFromCases,
                                           "GetFromCasesNotificationSignal");
    ListenObject<ui::UiCustomizationSaveNotificationSignal>("UiCustomizationSaveNotificationSignal");
    ListenObject<ui::UiCustomizationResetNotificationSignal>("UiCustomizationResetNotificationSignal");
    Listen<TryCloseGameHudCustomizationSignal>(GlobalNotificationId::TryCloseGameHudCustomization,
                                               "TryCloseGameHudCustomizationSignal");
    Listen<battle::InGameSettingsNotificationSignal>(GlobalNotificationId::InGameSettings,
                                                     "InGameSettingsNotificationSignal");
    Listen<ui::ShowCachingProgressSignal>(GlobalNotificationId::Caching, "ShowCachingProgressSignal");
}

void NotificationAggregatorService::Handle(GlobalNotificationId id, const char* signalName,
                                           const Accept& accept) {
    // An arrival is ordinary traffic: information, not an error for the server log.
    core::ConsoleLog::Log(std::string("Got notification for <b>") + signalName + "</b>");
    const auto& map = _Settings->NotificationsMap();
    const auto found = map.find(id);
    // An id that is mapped to null content is treated like a missing one: the error names the id,
    // and no visitor is made and nothing is fired.
    if (found == map.end() || !found->second) {
        core::ConsoleLog::LogError("Don't have notification settings for -=" + GlobalNotificationIdName(id) +
                                   "=-");
        return;
    }
    const NotificationVisitor::Content& content = found->second;
    // Each arrival gets a new visitor, so the ResultSignal of one notification cannot carry over
    // to the next.
    std::unique_ptr<NotificationVisitor> visitor;
    if (content->NotificationType == ui::GlobalNotificationType::Notificator)
        visitor = std::make_unique<NotificatorVisitor>(_Localization, _SignalBus);
    else
        visitor = std::make_unique<NormalNotificationVisitor>(_Localization, _SignalBus);
    try {
        accept(*visitor, content);
        // A visitor may leave ResultSignal empty, in which case the notification ends here without
        // a signal.
        if (visitor->ResultSignal) _SignalBus->FireSignal(visitor->ResultSignal);
    } catch (const core::InvalidCastException& error) {
        // Only a failed cast is logged here, whether it comes from the visit or from firing the
        // result. It is then rethrown, so the log line does not swallow the failure; other
        // exceptions pass through without this line.
        core::ConsoleLog::LogError(error.what());
        throw;
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::NotificationAggregatorService)
