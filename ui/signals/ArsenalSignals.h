#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/modules/CurrencyType.h"
#include "ui/notifications/INotificationSignal.h"

namespace fox::ui {

// Marks a signal that the arsenal delivers to its listeners at once rather than through its
// one-frame buffer.
class IIgnoreBuffer {
    FOX_INTERFACE(IIgnoreBuffer, "MainMenu.Arsenal.IIgnoreBuffer")
};

// The members of a notification signal: its pop-up and the visitor's overload for its type.
#define FOX_NOTIFICATION_SIGNAL(Id)                                                                \
public:                                                                                            \
    backend::GlobalNotificationId NotificationId() const override {                                \
        return backend::GlobalNotificationId::Id;                                                  \
    }                                                                                              \
    void Accept(NotificationVisitorBase& visitor, const NotificationVisitorBase::Content& content) \
        const override {                                                                           \
        visitor.Visit(*this, content);                                                             \
    }

// Notification signals: the notification system subscribes to each and shows its pop-up.
class ItemEquipNotificationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(ItemEquipNotificationSignal, "MainMenu.Arsenal.Signals.ItemEquipNotificationSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(ItemEquip)
};
class ItemUnEquipNotificationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(ItemUnEquipNotificationSignal, "MainMenu.Arsenal.Signals.ItemUnEquipNotificationSignal",
              rt::Object, INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(ItemUnEquip)
};
// An upgrade slot of a weapon that is still locked was clicked.
class ItemIsLockedNotificationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(ItemIsLockedNotificationSignal, "MainMenu.Arsenal.Signals.ItemIsLockedNotificationSignal",
              rt::Object, INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(ItemLocked)
};
// A slot locked by the weapon's level was clicked; LockLevel is the level that unlocks it.
class LockedByItemLevelSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(LockedByItemLevelSignal, "MainMenu.Arsenal.Signals.LockedByItemLevelSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(UpgradeWeaponForUnlock)
public:
    explicit LockedByItemLevelSignal(std::int32_t lockLevel) : LockLevel(lockLevel) {}
    std::int32_t LockLevel = 0;
};
// Asks the player to confirm a purchase in the hard currency.
class BuyItemPopupSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(BuyItemPopupSignal, "MainMenu.Arsenal.Signals.BuyItemPopupSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(BuyItem)
public:
    BuyItemPopupSignal(std::shared_ptr<shared::protocol::Item> item, std::function<void()> buyAction,
                       std::int32_t price, std::int32_t count)
        : Item(std::move(item)), BuyAction(std::move(buyAction)), Price(price), Count(count) {}
    std::shared_ptr<shared::protocol::Item> Item;
    std::function<void()> BuyAction;
    std::int32_t Price = 0;
    std::int32_t Count = 0;
};
// The player cannot pay in a currency; fired by the wallet and the features that test a price first.
class NotEnoughCurrencySignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(NotEnoughCurrencySignal, "Menu.Features.Wallet.NotEnoughCurrencySignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(NotEnoughCurrency)
public:
    explicit NotEnoughCurrencySignal(shared::CurrencyType currencyType) : CurrencyType(currencyType) {}
    shared::CurrencyType CurrencyType;
};
class ArsenalConsumableBuySignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(ArsenalConsumableBuySignal, "MainMenu.Arsenal.Signals.ArsenalConsumableBuySignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(ArsenalConsumableBuy)
};
class TryQuitApplicationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(TryQuitApplicationSignal, "MainMenu.Arsenal.Signals.TryQuitApplicationSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(Quit)
};
class UiCustomizationSaveNotificationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(UiCustomizationSaveNotificationSignal,
              "MainMenu.Arsenal.Signals.UiCustomizationSaveNotificationSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(Save)
};
class UiCustomizationResetNotificationSignal final : public rt::Object, public INotificationSignal {
    FOX_CLASS(UiCustomizationResetNotificationSignal,
              "MainMenu.Arsenal.Signals.UiCustomizationResetNotificationSignal", rt::Object,
              INotificationSignal)
    FOX_NOTIFICATION_SIGNAL(Reset)
};

#undef FOX_NOTIFICATION_SIGNAL

// An item's state changed (its definition id): the arsenal passes it to its listeners at once.
class ItemStateChangedSignal final : public rt::Object, public IIgnoreBuffer {
    FOX_CLASS(ItemStateChangedSignal, "MainMenu.Arsenal.Signals.ItemStateChangedSignal", rt::Object,
              IIgnoreBuffer)
public:
    explicit ItemStateChangedSignal(std::string itemName) : ItemName(std::move(itemName)) {}
    std::string ItemName;
};

// A purchase for the wallet: with confirmation on, IgnoreConfirm unset and enough of the hard
// currency it asks first (BuyItemPopupSignal); otherwise it buys at once.
class TryBuyItemSignal final : public rt::Object {
    FOX_CLASS(TryBuyItemSignal, "MainMenu.Arsenal.Signals.TryBuyItemSignal", rt::Object)
public:
    TryBuyItemSignal(std::string currencyId, std::int32_t amount, std::function<void()> buyAction,
                     std::int32_t count, std::shared_ptr<shared::protocol::Item> item, bool ignoreConfirm)
        : CurrencyId(std::move(currencyId)),
          Amount(amount),
          BuyAction(std::move(buyAction)),
          Count(count),
          Item(std::move(item)),
          IgnoreConfirm(ignoreConfirm) {}
    // A currency type name.
    std::string CurrencyId;
    // The price.
    std::int32_t Amount = 0;
    // The purchase itself.
    std::function<void()> BuyAction;
    std::int32_t Count = 0;
    std::shared_ptr<shared::protocol::Item> Item;
    bool IgnoreConfirm = false;
};

// Asks the wallet whether the player holds at least Amount of the currency; it answers through
// Response.
class CheckBuyAbilitySignal final : public rt::Object {
    FOX_CLASS(CheckBuyAbilitySignal, "MainMenu.Arsenal.Signals.CheckBuyAbilitySignal", rt::Object)
public:
    CheckBuyAbilitySignal(std::string currencyId, std::int32_t amount, std::function<void(bool)> response)
        : CurrencyId(std::move(currencyId)), Amount(amount), Response(std::move(response)) {}
    std::string CurrencyId;
    std::int32_t Amount = 0;
    std::function<void(bool)> Response;
};

// The notification system asks the arsenal to go back to the weapon shown before.
class ChoosePreviousWeaponSignal final : public rt::Object {
    FOX_CLASS(ChoosePreviousWeaponSignal, "MainMenu.Arsenal.Signals.ChoosePreviousWeaponSignal", rt::Object)
};

// A weapon body part was unlocked.
class UnlockWeaponBodyPartSignal final : public rt::Object {
    FOX_CLASS(UnlockWeaponBodyPartSignal, "MainMenu.Arsenal.Signals.UnlockWeaponBodyPartSignal", rt::Object)
};

// The player lacks the currency of an upgrade: the upgrade process plays its error animation.
struct PlayErrorAnimationSignal {
    FOX_STRUCT(PlayErrorAnimationSignal, "MainMenu.Arsenal.Signals.PlayErrorAnimationSignal")
};

// The arsenal entered the weapon selection: the scroll lists centre on the previewed item.
class UpdateScrollSignal final : public rt::Object {
    FOX_CLASS(UpdateScrollSignal, "MainMenu.Arsenal.Signals.UpdateScrollSignal", rt::Object)
};

// Show an item in the upgrade process (the upgrade processor's preview action).
struct UpgradeItemPreviewClickSignal {
    FOX_STRUCT(UpgradeItemPreviewClickSignal, "MainMenu.Arsenal.Signals.UpgradeItemPreviewClickSignal")
    std::shared_ptr<shared::protocol::Item> Item;
};

// Starts the store purchase of IapId for the pack; SuccessAction runs only once the purchase went
// through.
struct TryBuyIapRequestSignal {
    FOX_STRUCT(TryBuyIapRequestSignal, "MainMenu.Arsenal.Signals.TryBuyIapRequestSignal")
    std::string PackId;
    std::string IapId;
    std::function<void()> SuccessAction;
};

// Opens the purchase of a shop case.
struct BuyShopCaseSignal {
    FOX_STRUCT(BuyShopCaseSignal, "MainMenu.Arsenal.Signals.BuyShopCaseSignal")
    std::string CaseId;
};

// An upgrade was shown to the player.
class UpgradeViewedSignal final : public rt::Object {
    FOX_CLASS(UpgradeViewedSignal, "MainMenu.Arsenal.Signals.UpgradeViewedSignal", rt::Object)
public:
    explicit UpgradeViewedSignal(std::shared_ptr<shared::protocol::Item> item) : Item(std::move(item)) {}
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::ui
