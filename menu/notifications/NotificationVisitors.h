#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/events/NoInternetSignal.h"
#include "backend/events/UpdateClientSignal.h"
#include "battle/common/signals/LeaveSignals.h"
#include "core/localization/ILocalization.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/signals/SignalBus.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/notifications/UpgradeCurrencySignals.h"
#include "ui/notifications/CachingProgressSignals.h"
#include "ui/notifications/GlobalNotificationSettings.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/notifications/INotificationSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

// Fired by the aggregator itself for the rules' upgrade and the arsenal's body-part unlock; they come
// back to it as notifications 5 and 6.
struct UpgradeItemPopupSignal {
    FOX_STRUCT(UpgradeItemPopupSignal, "GlobalNotification.UpgradeItemPopupSignal")
};
struct UnlockWeaponBodyPartUpgradePopupSignal {
    FOX_STRUCT(UnlockWeaponBodyPartUpgradePopupSignal,
               "GlobalNotification.UnlockWeaponBodyPartUpgradePopupSignal")
};

// Turns one typed notification signal and its designed content into a request for the global
// notification service. The interface layer's signals reach it through their Accept; the others
// through the aggregator's table of types. One visitor serves one signal.
class NotificationVisitor : public ui::NotificationVisitorBase {
public:
    using Request = ui::GlobalNotification::GlobalNotificationSignal;
    using RequestPtr = ui::GlobalNotification::GlobalNotificationSignalPtr;
    using Buttons = ui::GlobalNotification::NotificationButtons;

    NotificationVisitor(std::shared_ptr<core::ILocalization> localization,
                        std::shared_ptr<core::SignalBus> bus)
        : Localization(std::move(localization)), SignalBus(std::move(bus)) {}

    RequestPtr ResultSignal;

    virtual void StandartVisit(const Content& content) = 0;

    using ui::NotificationVisitorBase::Visit;
    virtual void Visit(const UpgradeItemPopupSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const UnlockWeaponBodyPartUpgradePopupSignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const core::ConnectionErrorSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const backend::UpdateClientSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const backend::NoInternetSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const NotEnoughUpgradeCurrencySignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const battle::TryLeaveBattleSignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const GetFromCasesNotificationSignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const battle::InGameSettingsNotificationSignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const BuyContractSlotSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const NoContractSlotSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const PromocodeErrorSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const ShowAvatarChangePopupSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const TryCloseGameHudCustomizationSignal&, const Content& content) {
        StandartVisit(content);
    }
    virtual void Visit(const ShowCasePreviewSignal&, const Content& content) { StandartVisit(content); }
    virtual void Visit(const ui::ShowCachingProgressSignal&, const Content& content) {
        StandartVisit(content);
    }

    void Visit(const ui::ItemEquipNotificationSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::ItemUnEquipNotificationSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::ItemIsLockedNotificationSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::LockedByItemLevelSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::BuyItemPopupSignal&, const Content& content) override { StandartVisit(content); }
    void Visit(const ui::NotEnoughCurrencySignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::ArsenalConsumableBuySignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::TryQuitApplicationSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::UiCustomizationSaveNotificationSignal&, const Content& content) override {
        StandartVisit(content);
    }
    void Visit(const ui::UiCustomizationResetNotificationSignal&, const Content& content) override {
        StandartVisit(content);
    }

    // The content's buttons in order, texts localized in upper case, no click kind, empty actions.
    void SetNotificationButtons(const Content& content);
    // Button i's click kind or action; an index past the buttons is dropped.
    void AddButtonClickType(std::int32_t buttonId, ui::GlobalNotification::ButtonSourceKind type);
    void AddButtonAction(std::int32_t buttonId, std::function<void()> action);

    std::shared_ptr<core::ILocalization> Localization;
    std::shared_ptr<core::SignalBus> SignalBus;
    Buttons ResultedButtons;

protected:
    std::string Localize(const std::string& key) const;
    // The key's text as a format of one number; the plain text when it is no valid format.
    std::string LocalizeFormat(const std::string& key, std::int32_t value) const;
};

// A modal window per signal, with the buttons and actions its kind is designed with.
class NormalNotificationVisitor final : public NotificationVisitor {
public:
    using NotificationVisitor::NotificationVisitor;
    using NotificationVisitor::Visit;

    void StandartVisit(const Content& content) override;

    void Visit(const ui::BuyItemPopupSignal& signal, const Content& content) override;
    void Visit(const ui::NotEnoughCurrencySignal& signal, const Content& content) override;
    void Visit(const ui::TryQuitApplicationSignal& signal, const Content& content) override;
    void Visit(const core::ConnectionErrorSignal& signal, const Content& content) override;
    void Visit(const backend::UpdateClientSignal& signal, const Content& content) override;
    void Visit(const backend::NoInternetSignal& signal, const Content& content) override;
    void Visit(const NotEnoughUpgradeCurrencySignal& signal, const Content& content) override;
    void Visit(const battle::TryLeaveBattleSignal& signal, const Content& content) override;
    void Visit(const GetFromCasesNotificationSignal& signal, const Content& content) override;
    void Visit(const battle::InGameSettingsNotificationSignal& signal, const Content& content) override;
    void Visit(const BuyContractSlotSignal& signal, const Content& content) override;
    void Visit(const NoContractSlotSignal& signal, const Content& content) override;
    void Visit(const PromocodeErrorSignal& signal, const Content& content) override;
    void Visit(const ShowAvatarChangePopupSignal& signal, const Content& content) override;
    void Visit(const TryCloseGameHudCustomizationSignal& signal, const Content& content) override;
    // Writes the case's price into the first designed button of the shared content, which the next
    // preview overwrites.
    void Visit(const ShowCasePreviewSignal& signal, const Content& content) override;
    // Closing the caching pop-up goes back to the weapon shown before and stops watching the downloads.
    void Visit(const ui::ShowCachingProgressSignal& signal, const Content& content) override;

    // The key of the preview's header label, a format of the number of rewards.
    static constexpr const char* kRewardLabelKey = "GlobalNotification/Header/Label/Reward";
};

// A small notice per signal; the signals that need an answer refuse it (core::InvalidCastException).
class NotificatorVisitor final : public NotificationVisitor {
public:
    using NotificationVisitor::NotificationVisitor;
    using NotificationVisitor::Visit;

    void StandartVisit(const Content& content) override;

    void Visit(const ui::LockedByItemLevelSignal& signal, const Content& content) override;
    void Visit(const ui::BuyItemPopupSignal& signal, const Content& content) override;
    void Visit(const ui::TryQuitApplicationSignal& signal, const Content& content) override;
    void Visit(const battle::TryLeaveBattleSignal& signal, const Content& content) override;
    void Visit(const battle::InGameSettingsNotificationSignal& signal, const Content& content) override;
    void Visit(const BuyContractSlotSignal& signal, const Content& content) override;
    void Visit(const PromocodeErrorSignal& signal, const Content& content) override;
    void Visit(const ShowAvatarChangePopupSignal& signal, const Content& content) override;
};

// Whether a store address may be handed to the platform's opener: only "https://" and "market://".
bool IsStoreAddress(const std::string& uri);

}  // namespace fox::menu
