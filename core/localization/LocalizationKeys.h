/*
 * Keeps the localization keys in one macro list, from which both the class below and its
 * implementation are generated. Adding an entry to the list is enough: the accessor's declaration,
 * its definition, the stored string and the entry in All all follow from it. The property name is
 * what C++ code calls, while the key is what the localization table is searched for, and the two
 * need not resemble each other: ItemGroupRVG gives "Common/ItemGroup/Handle". Achievement keys
 * stay outside the list and are put together at run time from a prefix and a name.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every key of the catalogue: X(property, key), in declaration order.
#define FOX_LOCALIZATION_KEYS(X)                                                        \
    X(MainMenuEquipButton, "MainMenu/Arsenal/EquipButton")                              \
    X(MainMenuInstallButton, "MainMenu/Arsenal/InstallButton")                          \
    X(MainMenuEquippedButton, "MainMenu/Arsenal/EquippedButton")                        \
    X(MainMenuBlockedButton, "MainMenu/Arsenal/BlockedButton")                          \
    X(MainMenuUnlockMeButton, "MainMenu/Arsenal/UnlockMeButton")                        \
    X(MainMenuUnEquipButton, "MainMenu/Arsenal/UnEquipButton")                          \
    X(MainMenuCantUpgradeButton, "MainMenu/Arsenal/CantUpgradeButton")                  \
    X(UnAvailable, "Common/Unavailable")                                                \
    X(MaxLevel, "Common/MaxLevel")                                                      \
    X(CommonClaim, "Common/Claim")                                                      \
    X(CommonNext, "Common/Next")                                                        \
    X(MainMenuUpgradeLockedButton, "MainMenu/Arsenal/UpgradeLockedButton")              \
    X(MainMenuUpgradeButton, "MainMenu/Arsenal/UpgradeButton")                          \
    X(MainMenuUnlockButton, "MainMenu/Arsenal/UnlockButton")                            \
    X(MainMenuCantUnlockButton, "MainMenu/Arsenal/CantUnlockButton")                    \
    X(MainMenuCantBuyButton, "MainMenu/Arsenal/CantBuyButton")                          \
    X(MainMenuBuyButton, "MainMenu/Arsenal/BuyButton")                                  \
    X(GetFromCases, "MainMenu/GetFromCases")                                            \
    X(MainMenuStatDamage, "MainMenu/Arsenal/Stat/Damage")                               \
    X(MainMenuStaDistance, "MainMenu/Arsenal/Stat/Distance")                            \
    X(MainMenuStatDPS, "MainMenu/Arsenal/Stat/DPS")                                     \
    X(MainMenuStatGrenadeExplosionRange, "MainMenu/Arsenal/Stat/GrenadeExplosionRange") \
    X(MainMenuStatSummaryHeal, "MainMenu/Arsenal/Stat/SummaryHeal")                     \
    X(MainMenuStatSpread, "MainMenu/Arsenal/Stat/Spread")                               \
    X(MainMenuStatAccuracy, "MainMenu/Arsenal/Stat/Accuracy")                           \
    X(MainMenuStatAmmo, "MainMenu/Arsenal/Stat/Ammo")                                   \
    X(MainMenuStatFireRate, "MainMenu/Arsenal/Stat/FireRate")                           \
    X(MainMenuStatHP, "MainMenu/Arsenal/Stat/HP")                                       \
    X(MainMenuStatArmor, "MainMenu/Arsenal/Stat/Armor")                                 \
    X(MainMenuStatTickHeal, "MainMenu/Arsenal/Stat/TickHeal")                           \
    X(MainMenuStatInstaHeal, "MainMenu/Arsenal/Stat/InstaHeal")                         \
    X(RarityCommon, "Common/Rarity/Common")                                             \
    X(RarityUncommon, "Common/Rarity/Uncommon")                                         \
    X(RarityRare, "Common/Rarity/Rare")                                                 \
    X(RarityEpic, "Common/Rarity/Epic")                                                 \
    X(RarityLegendary, "Common/Rarity/Legendary")                                       \
    X(ItemGroupAR, "Common/ItemGroup/AR")                                               \
    X(ItemGroupHeal, "Common/ItemGroup/Heal")                                           \
    X(ItemGroupStim, "Common/ItemGroup/Stim")                                           \
    X(ItemGroupGrenade, "Common/ItemGroup/Grenade")                                     \
    X(ItemGroupDMR, "Common/ItemGroup/DMR")                                             \
    X(ItemGroupBody, "Common/ItemGroup/Body")                                           \
    X(ItemGroupHelmet, "Common/ItemGroup/Helmet")                                       \
    X(ItemGroupLegs, "Common/ItemGroup/Legs")                                           \
    X(ItemGroupKnife, "Common/ItemGroup/Knife")                                         \
    X(ItemGroupMG, "Common/ItemGroup/MG")                                               \
    X(ItemGroupPistol, "Common/ItemGroup/Pistol")                                       \
    X(ItemGroupBarrel, "Common/ItemGroup/Barrel")                                       \
    X(ItemGroupBullet, "Common/ItemGroup/Bullet")                                       \
    X(ItemGroupFlashlight, "Common/ItemGroup/Flashlight")                               \
    X(ItemGroupRVG, "Common/ItemGroup/Handle")                                          \
    X(ItemGroupLaserDesignator, "Common/ItemGroup/LaserDesignator")                     \
    X(ItemGroupMagazine, "Common/ItemGroup/Magazine")                                   \
    X(ItemGroupScope, "Common/ItemGroup/Scope")                                         \
    X(ItemGroupSideSet, "Common/ItemGroup/SideSet")                                     \
    X(ItemGroupSG, "Common/ItemGroup/SG")                                               \
    X(ItemGroupSMG, "Common/ItemGroup/SMG")                                             \
    X(ItemGroupSR, "Common/ItemGroup/SR")                                               \
    X(PromocodeErrorLimit, "Promocode/Error/Limit")                                     \
    X(PromocodeErrorAlready, "Promocode/Error/Already")                                 \
    X(PromocodeErrorExist, "Promocode/Errror/NotExist")                                 \
    X(GamePreparingMath, "GameCanvas/PrepareMatch/Preparing")                           \
    X(GameMatchStarted, "GameCanvas/PrepareMatch/Started")                              \
    X(MatchmakingPlayersInRoom, "Matchmaking/PlayersInRoom")                            \
    X(BuyConsumableSure, "Common/BuyConsumable/Sure")                                   \
    X(BuyConsumableDontHave, "Common/BuyConsumable/DontHavePack")                       \
    X(BuyConsumableDontHaveHeader, "Common/BuyConsumable/DontHavePack/Header")          \
    X(BuyConsumableDontHaveSubHeader, "Common/BuyConsumable/DontHavePack/SubHeader")    \
    X(ConnectionError, "Connection/Error")                                              \
    X(ConnectionErrorHeader, "Connection/Error/Header")                                 \
    X(ConnectionErrorSubHeader, "Connection/Error/SubHeader")                           \
    X(LeavePanelTitle, "GameCanvas/LeavePanel/Title")                                   \
    X(LeavePanelLeaveButton, "GameCanvas/LeavePanel/LeaveButton")                       \
    X(LeavePanelCancelButton, "GameCanvas/LeavePanel/CancelButton")                     \
    X(LeavePanelText, "GameCanvas/LeavePanel/Text")                                     \
    X(LeaveNotificationTitle, "MenuCanvas/LeaveNotification/Title")                     \
    X(LeaveNotificationText, "MenuCanvas/LeaveNotification/Text")                       \
    X(LeaveNotificationLeaveButton, "MenuCanvas/LeaveNotification/LeaveButton")         \
    X(EquipNotificator, "Notification/Notificator/Equip")                               \
    X(LvlUpNotificator, "Notification/Notificator/Lvlup")                               \
    X(WeaponUnlockNotificator, "Notification/Notificator/Unlock")                       \
    X(CommonBuy, "Common/Buy")                                                          \
    X(CommonCancel, "Common/Cancel")                                                    \
    X(CommonAccept, "Common/Accept")                                                    \
    X(NotificationNoSlotHeader, "Notification/NoSlot/Header")                           \
    X(NotificationNoSlotMessage, "Notification/NoSlot/Message")                         \
    X(NotificationBuySlotHeader, "Notification/BuySlot/Header")                         \
    X(NotificationBuySlotMessage, "Notification/BuySlot/Message")                       \
    X(CommonNotEnoughCurrency, "Common/NotEnoughCurrency")                              \
    X(CommonNotEnoughCurrencyHeader, "Common/NotEnoughCurrency/Header")                 \
    X(CommonNotEnoughCurrencySubHeader, "Common/NotEnoughCurrency/SubHeader")           \
    X(CommonAlreadyBought, "Common/AlreadyBought")                                      \
    X(CommonShopPanelHeader, "MainMenu/ShopPanel/Header")                               \
    X(CommonArsenalPanelHeader, "MainMenu/ArsenalPanel/Header")                         \
    X(ControlPointsPrepareMatchDescription, "ControlPoints/PrepareMatch/Description")   \
    X(ControlPointsPrepareMatchHeader, "ControlPoints/PrepareMatch/Header")             \
    X(GlobalNotificationHeaderChangeAvatar, "GlobalNotification/ChangeAvatar/Header")   \
    X(GlobalNotificationUpdateClientHeader, "GlobalNotification/UpdateClient/Header")   \
    X(GlobalNotificationUpdateClientContent, "GlobalNotification/UpdateClient/Content") \
    X(GlobalNotificationUpdateClientButton, "GlobalNotification/UpdateClient/Button")   \
    X(NotificationNoInternetTitle, "Notification/NoInternet/Title")                     \
    X(NotificationNoInternetText, "Notification/NoInternet/Text")                       \
    X(NotificationNoInternetExitButton, "Notification/NoInternet/ExitButton")           \
    X(CommonNotEnoughCurrencyToShop, "Common/NotEnoughCurrency/ToShop")                 \
    X(KeyReward, "Reward/KeyReward")                                                    \
    X(Available, "Common/Available")                                                    \
    X(NotificationBuyItemHeader, "Notification/BuyItem/Header")                         \
    X(NotificationBuyItemSubHeader, "Notification/BuyItem/SubHeader")                   \
    X(Customize, "Common/Customize")                                                    \
    X(Reset, "Common/Reset")                                                            \
    X(Save, "Common/Save")                                                              \
    X(NotificationRewardLabel, "GlobalNotification/Header/Label/Reward")                \
    X(InGameGoAway, "Notification/InGameSettings/Button/GoAway")                        \
    X(InGameSettings, "Notification/InGameSettings/Button/Settings")                    \
    X(InGameProceed, "Notification/InGameSettings/Button/Proceed")

namespace fox::core {

// The localization keys that menu and battle code hand to the localization service instead of
// writing them inline. Each property gives the one string made when the catalogue is first used.
class LocalizationKeys final {
public:
    // Ends with the slash, because GetAchievementKey adds the name with no separator: "FirstWin"
    // becomes "Common/Achievement/FirstWin", and an empty name gives the bare prefix. Nothing
    // checks that the localization table has a row for the result; when it has none, the
    // localization's Get returns the whole key, which then shows as the text. Keys made this way
    // do not appear in All. As a plain character pointer it can only be joined with + when the
    // other operand is a std::string, which is why the implementation converts the name first.
    static constexpr const char* ACHIEVEMENT_PREFIX = "Common/Achievement/";

// Turns one list entry into one declaration: CommonBuy becomes a static function CommonBuy() that
// returns a const std::string&. The key argument is unused here and matters only in the
// implementation. Each property name has to be a valid C++ identifier that occurs once in the list
// and differs from the other members, such as All; otherwise the class does not compile. Two
// properties with the same key would compile, each with its own string. The expansion brings its
// own semicolon, so the entries stand in the list without separators.
#define FOX_LOCALIZATION_KEY_DECLARATION(name, key) static const std::string& name();
    // The list macro stays defined after this use because the implementation expands it again;
    // only the small helper macro is removed. Each line of the list but the last must end in a
    // backslash, so an entry appended at the end needs one added to the line before it. A //
    // comment inside the list would swallow all the entries after it, since lines are joined
    // before comments are stripped. The returned references stay valid until static objects are
    // destroyed at exit, so callers may keep them or their addresses. The order of entries shows
    // only in All and in the order in which the strings are built.
    FOX_LOCALIZATION_KEYS(FOX_LOCALIZATION_KEY_DECLARATION)
#undef FOX_LOCALIZATION_KEY_DECLARATION

    // ACHIEVEMENT_PREFIX + name, made once per name: later calls give the same string.
    static const std::string& GetAchievementKey(std::string_view achievement);

    // (property, key) of every property, in declaration order.
    static const std::vector<std::pair<std::string_view, const std::string*>>& All();

    // Everything here is static, so an object would have no use, and declaring the constructor
    // deleted turns an attempt to create one into a compile error. Under C++20 rules this covers
    // LocalizationKeys{} as well, because a class with a declared constructor is no aggregate. The
    // strings and the achievement cache live in the implementation as function-local statics,
    // which leaves the class without any state of its own.
    LocalizationKeys() = delete;
};

}  // namespace fox::core
