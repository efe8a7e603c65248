#pragma once

namespace fox::backend {

// The pop-ups of the global notification system, one per kind of typed notification signal.
enum class GlobalNotificationId {
    BuyContractSlot = 0,
    NoContractSlot = 1,
    PromocodeError = 2,
    BuyItem = 3,
    ItemEquip = 4,
    ItemUpgrade = 5,
    ItemUnlock = 6,
    ConnectionError = 7,
    UpdateClient = 8,
    NoInternet = 9,
    NotEnoughCurrency = 10,
    ChangeAvatar = 11,
    LeaveBattle = 12,
    Quit = 13,
    ArsenalConsumableBuy = 14,
    ItemUnEquip = 15,
    ItemLocked = 16,
    NotEnoughUpgradeCurrency = 17,
    CasePreview = 18,
    GetFromCases = 20,
    Save = 21,
    Reset = 22,
    TryCloseGameHudCustomization = 23,
    InGameSettings = 24,
    Caching = 25,
    UpgradeWeaponForUnlock = 26,
};

}  // namespace fox::backend
