#pragma once

namespace fox::backend {

// The pop-ups of the global notification system that signals name: those the back-end link raises
// and those of the arsenal's notification signals.
enum class GlobalNotificationId {
    BuyItem = 3,
    ItemEquip = 4,
    UpdateClient = 8,
    NoInternet = 9,
    NotEnoughCurrency = 10,
    Quit = 13,
    ArsenalConsumableBuy = 14,
    ItemUnEquip = 15,
    ItemLocked = 16,
    Save = 21,
    Reset = 22,
    UpgradeWeaponForUnlock = 26,
};

}  // namespace fox::backend
