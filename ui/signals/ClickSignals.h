/*
 * Declares the records that the interface puts on the signal bus when a button is pressed or a
 * console command runs. The record's type is the message: a subscriber picks the type it wants,
 * and fields are added just where the press needs a detail, such as an item, a tab or a case id.
 * These are plain value records, not rt::Object classes, so SignalValueOf passes them by value and
 * NewSignal makes them with empty braces. For that reason each one has to stay
 * default-constructible, and a field left unfilled must have a harmless starting value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::ui {

// The press signals of the interface's buttons that no feature declares; the services that care
// subscribe to them.
struct AdRewardClickedSignal {
    // With no field, two of these records cannot be told apart: a subscriber learns that the press
    // happened and has to fetch anything else from its own state.
    FOX_STRUCT(AdRewardClickedSignal, "Signals.UI.AdRewardClickedSignal")
};
struct AvatarClickSignal {
    FOX_STRUCT(AvatarClickSignal, "Signals.UI.AvatarClickSignal")
};
struct ToBattleSignal {
    FOX_STRUCT(ToBattleSignal, "Signals.UI.ToBattleSignal")
};
struct BuyConsumableSignal {
    FOX_STRUCT(BuyConsumableSignal, "Signals.UI.BuyConsumableSignal")
};
struct CancelBuyConsumableSignal {
    FOX_STRUCT(CancelBuyConsumableSignal, "Signals.UI.CancelBuyConsumableSignal")
};
struct CheckDevStatusSignal {
    FOX_STRUCT(CheckDevStatusSignal, "Signals.UI.CheckDevStatusSignal")
};
struct CloseClickSignal {
    FOX_STRUCT(CloseClickSignal, "Signals.UI.CloseClickSignal")
};
// Copies of this record share one Item, because the field is a shared pointer; a change made
// through one copy shows in the others. Subscribers have to test it for null before reading it.
struct ConsumableClickSignal {
    FOX_STRUCT(ConsumableClickSignal, "Signals.UI.ConsumableClickSignal")
    // The consumable clicked; a button's own press leaves it empty.
    std::shared_ptr<shared::protocol::Item> Item;
};
struct CrouchClickSignal {
    FOX_STRUCT(CrouchClickSignal, "Signals.UI.CrouchClickSignal")
};
struct CurrencyClickSignal {
    FOX_STRUCT(CurrencyClickSignal, "Signals.UI.CurrencyClickSignal")
};
struct EquipButtonClickSignal {
    FOX_STRUCT(EquipButtonClickSignal, "Signals.UI.EquipButtonClickSignal")
};
// Console is a static inline member, so it belongs to the type and adds nothing to each record,
// and the header can be included in many source files while the program keeps a single definition.
struct GetRewardSignal {
    FOX_STRUCT(GetRewardSignal, "Signals.UI.GetRewardSignal")
    static inline const shared::ConsoleCommandAttribute Console{"get_reward"};
};
struct BuyUpgradeDevSignal {
    FOX_STRUCT(BuyUpgradeDevSignal, "Signals.UI.BuyUpgradeDevSignal")
};
struct GlobalNotificationAcceptSignal {
    FOX_STRUCT(GlobalNotificationAcceptSignal, "Signals.UI.GlobalNotificationAcceptSignal")
};
struct GlobalNotificationCancelSignal {
    FOX_STRUCT(GlobalNotificationCancelSignal, "Signals.UI.GlobalNotificationCancelSignal")
};
struct ClickOnItemSignal {
    FOX_STRUCT(ClickOnItemSignal, "Signals.UI.ClickOnItemSignal")
};
struct JumpSignal {
    FOX_STRUCT(JumpSignal, "Signals.UI.JumpSignal")
};
struct ToKeysSignal {
    FOX_STRUCT(ToKeysSignal, "Signals.UI.ToKeysSignal")
};
struct LookSignal {
    FOX_STRUCT(LookSignal, "Signals.UI.LookSignal")
};
struct MeleeClickSignal {
    FOX_STRUCT(MeleeClickSignal, "Signals.UI.MeleeClickSignal")
};
struct OpenMenuClickSignal {
    FOX_STRUCT(OpenMenuClickSignal, "Signals.UI.OpenMenuClickSignal")
};
struct PickupDropClickSignal {
    FOX_STRUCT(PickupDropClickSignal, "Signals.UI.PickupDropClickSignal")
};
struct PreviousClickSignal {
    FOX_STRUCT(PreviousClickSignal, "Signals.UI.PreviousClickSignal")
};
struct ReloadClickSignal {
    FOX_STRUCT(ReloadClickSignal, "Signals.UI.ReloadClickSignal")
};
// The console word is written apart from the signal's registered name, so renaming the struct does
// not change what is typed in the console.
struct ResetGameHudCustomizationDataClickSignal {
    FOX_STRUCT(ResetGameHudCustomizationDataClickSignal,
               "Signals.UI.ResetGameHudCustomizationDataClickSignal")
    static inline const shared::ConsoleCommandAttribute Console{"reset_hud"};
};
struct RunSignal {
    FOX_STRUCT(RunSignal, "Signals.UI.RunSignal")
};
struct SaveGameHudCustomizationDataClickSignal {
    FOX_STRUCT(SaveGameHudCustomizationDataClickSignal, "Signals.UI.SaveGameHudCustomizationDataClickSignal")
    static inline const shared::ConsoleCommandAttribute Console{"save_hud"};
};
struct SaveSettingsClickSignal {
    FOX_STRUCT(SaveSettingsClickSignal, "Signals.UI.SaveSettingsClickSignal")
};
struct SplashScreenAcceptClickSignal {
    FOX_STRUCT(SplashScreenAcceptClickSignal, "Signals.UI.SplashScreenAcceptClickSignal")
};
struct SplashScreenCloseClickSignal {
    FOX_STRUCT(SplashScreenCloseClickSignal, "Signals.UI.SplashScreenCloseClickSignal")
};
struct SwitchGameModeClickSignal {
    FOX_STRUCT(SwitchGameModeClickSignal, "Signals.UI.SwitchGameModeClickSignal")
};
struct SwitchLookCtrlSignal {
    FOX_STRUCT(SwitchLookCtrlSignal, "Signals.UI.SwitchLookCtrlSignal")
};
struct SwitchPhysicsSignal {
    FOX_STRUCT(SwitchPhysicsSignal, "Signals.UI.SwitchPhysicsSignal")
};
struct SwitchWeaponClickSignal {
    FOX_STRUCT(SwitchWeaponClickSignal, "Signals.UI.SwitchWeaponClickSignal")
};
struct ToArsenalSignal {
    FOX_STRUCT(ToArsenalSignal, "Signals.UI.ToArsenalSignal")
};
struct ToChatClickSignal {
    FOX_STRUCT(ToChatClickSignal, "Signals.UI.ToChatClickSignal")
};
struct ToContractsSignal {
    FOX_STRUCT(ToContractsSignal, "Signals.UI.ToContractsSignal")
};
struct ToSettingsSignal {
    FOX_STRUCT(ToSettingsSignal, "Signals.UI.ToSettingsSignal")
};
// A separate type from ToSettingsSignal, so a subscriber to one does not receive the other.
struct TryOpenGameSettingsSignal {
    FOX_STRUCT(TryOpenGameSettingsSignal, "Signals.UI.TryOpenGameSettingsSignal")
};
struct ToUnitConstructionSignal {
    FOX_STRUCT(ToUnitConstructionSignal, "Signals.UI.ToUnitConstructionSignal")
};
struct UpgradeButtonClickSignal {
    FOX_STRUCT(UpgradeButtonClickSignal, "Signals.UI.UpgradeButtonClickSignal")
};
// A default-made record has an empty Group. A source built on ClickedButtonSignalSource therefore
// has to override Signal() to fill it, since the base version returns the record untouched.
struct ItemActivationClickSignal {
    FOX_STRUCT(ItemActivationClickSignal, "Signals.UI.ItemActivationClickSignal")
    // The item type of the pressed item node.
    std::string Group;
};
// The index starts at 0, so a record that nobody filled looks the same as one that asks for index
// 0.
struct ToGameHudCustomizationClickSignal {
    FOX_STRUCT(ToGameHudCustomizationClickSignal, "Signals.UI.ToGameHudCustomizationClickSignal")
    std::int32_t CustomizationSettingsIndex = 0;
};
struct ToShopClickSignal {
    FOX_STRUCT(ToShopClickSignal, "Signals.UI.ToShopClickSignal")
    // The shop tab's name, "Chests" for instance.
    std::string Tab;
};

// The case screen's buttons and the developer console's commands around cases and adverts.
struct EnterClickSignal {
    FOX_STRUCT(EnterClickSignal, "Signals.UI.EnterClickSignal")
};
// Carries the same field as OpenCaseSignal but is a type of its own with no console word; code
// that should react to both has to subscribe to both.
struct OpenCaseButtonSignal {
    FOX_STRUCT(OpenCaseButtonSignal, "Signals.UI.OpenCaseButtonSignal")
    std::string CaseId;
};
struct OpenCaseSignal {
    FOX_STRUCT(OpenCaseSignal, "Signals.UI.OpenCaseSignal")
    static inline const shared::ConsoleCommandAttribute Console{"open_case"};
    // Written out because the constructor below would otherwise remove the implicit default one,
    // and NewSignal needs it to make the record without arguments.
    OpenCaseSignal() = default;
    // The id is taken by value and moved into the field, so a temporary string is not copied.
    // Being explicit, it keeps a bare string from turning into a signal unnoticed.
    explicit OpenCaseSignal(std::string caseId) : CaseId(std::move(caseId)) {}
    std::string CaseId;
};
struct PlayCaseAdSignal {
    FOX_STRUCT(PlayCaseAdSignal, "Signals.UI.PlayCaseAdSignal")
};
struct ConsoleAdRewardForceStopTimerSignal {
    FOX_STRUCT(ConsoleAdRewardForceStopTimerSignal, "Signals.UI.ConsoleAdRewardForceStopTimerSignal")
    static inline const shared::ConsoleCommandAttribute Console{"ad_timer"};
};
// Asks the aiming service to help the melee blow of this unit.
struct MeleeAimAssistantSignal {
    FOX_STRUCT(MeleeAimAssistantSignal, "Signals.UI.MeleeAimAssistantSignal")
    MeleeAimAssistantSignal() = default;
    // Explicit, so that a plain number is not converted to a signal by accident:
    // MeleeAimAssistantSignal(7) carries 7, while the default constructor leaves 0.
    explicit MeleeAimAssistantSignal(std::int32_t meleeSourceId) : MeleeSourceId(meleeSourceId) {}
    std::int32_t MeleeSourceId = 0;
};

}  // namespace fox::ui
