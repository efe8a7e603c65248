/*
 * Binds buttons to the signals they send. Each class fixes the signal type of ButtonSignalSource
 * and inherits the rest: Awake finds the bus and the button, and OnPointerDown fires whatever
 * Signal() returns, provided the button is interactable. Most classes leave Signal() alone and so
 * send a default record; the last three override it to fill the record from a field, read at the
 * moment of the press. AdRewardButtonView also changes its own look, and with it whether a press
 * counts. The list macro is not expanded here, so its rows and the classes are matched by hand.
 */
#pragma once

#include <string>

#include "backend/events/CloseNotificationSignal.h"
#include "core/scenes/PlayerIDContainerClickedSignal.h"
#include "core/ui/View.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/records/ShopTabType.h"
#include "ui/palette/PalleteColor.h"
#include "ui/signals/ButtonSignalSource.h"
#include "ui/signals/ClickSignals.h"
#include "ui/widgets/ItemViews.h"

namespace fox::ui {

// Each click source as (class, signal): a source fires a default record of its signal.
#define FOX_UI_CLICK_SOURCES(X)                                             \
    X(AdRewardButtonView, AdRewardClickedSignal)                            \
    X(AvatarClickSignalSource, AvatarClickSignal)                           \
    X(BattleButtonSignalSource, ToBattleSignal)                             \
    X(BuyConsumableSignalSource, BuyConsumableSignal)                       \
    X(CancelBuyConsumableSignalSource, CancelBuyConsumableSignal)           \
    X(CheckDevStatusSignalSourceButton, CheckDevStatusSignal)               \
    X(CloseNotificationSignalSource, backend::CloseNotificationSignal)      \
    X(CloseWindowSignalSourceButton, CloseClickSignal)                      \
    X(ConsumableClickSourceButton, ConsumableClickSignal)                   \
    X(CopyPlayerIDButton, core::PlayerIDContainerClickedSignal)             \
    X(CrouchSignalSourceButton, CrouchClickSignal)                          \
    X(CurrencySignalSource, CurrencyClickSignal)                            \
    X(EquipButtonSignalSource, EquipButtonClickSignal)                      \
    X(GetRewardSignalSource, GetRewardSignal)                               \
    X(GetUpgradeDevButtonView, BuyUpgradeDevSignal)                         \
    X(GlobalNotificationAcceptSignalSource, GlobalNotificationAcceptSignal) \
    X(GlobalNotificationCancelSignalSource, GlobalNotificationCancelSignal) \
    X(ItemClickSignalSource, ClickOnItemSignal)                             \
    X(JumpSignalSourceButton, JumpSignal)                                   \
    X(KeysButtonView, ToKeysSignal)                                         \
    X(LookSignalSourceButton, LookSignal)                                   \
    X(MeleeAttackSignalSourceButton, MeleeClickSignal)                      \
    X(OpenMenuSourceButton, OpenMenuClickSignal)                            \
    X(PickupDropWeaponSignalSourceButton, PickupDropClickSignal)            \
    X(PreviousSourceButton, PreviousClickSignal)                            \
    X(ReloadSignalSourceButton, ReloadClickSignal)                          \
    X(ResetGameHudSourceButton, ResetGameHudCustomizationDataClickSignal)   \
    X(RunSignalSourceButton, RunSignal)                                     \
    X(SaveGameHudSourceButton, SaveGameHudCustomizationDataClickSignal)     \
    X(SaveSettingsButton, SaveSettingsClickSignal)                          \
    X(SplashScreenAcceptButton, SplashScreenAcceptClickSignal)              \
    X(SplashScreenCloseButton, SplashScreenCloseClickSignal)                \
    X(SwitchGameModeSignalSource, SwitchGameModeClickSignal)                \
    X(SwitchLookSignalSourceButton, SwitchLookCtrlSignal)                   \
    X(SwitchPhysicsButton, SwitchPhysicsSignal)                             \
    X(SwitchWeaponSignalSourceButton, SwitchWeaponClickSignal)              \
    X(ToArsenalSignalSource, ToArsenalSignal)                               \
    X(ToChatSignalSource, ToChatClickSignal)                                \
    X(ToContractsSignalSource, ToContractsSignal)                           \
    X(ToSettingsSignalSource, ToSettingsSignal)                             \
    X(TryOpenGameSettingsButtonSource, TryOpenGameSettingsSignal)           \
    X(UnitConstructionButton, ToUnitConstructionSignal)                     \
    X(UpgradeSignalSource, UpgradeButtonClickSignal)

// The lobby's advert reward button: active (its timer text and active text shown, in its active
// colour, interactable) or inactive with the time to wait in its timer.
class AdRewardButtonView final : public ButtonSignalSource<AdRewardClickedSignal> {
    FOX_CLASS(AdRewardButtonView, "UI.Buttons.AdRewardButtonView", ButtonSignalSource<AdRewardClickedSignal>)
public:
    engine::Ref<engine::Image> Image;
    // Shown only in the inactive state. SetActive switches its visibility but does not write the
    // remaining time into it.
    engine::Ref<engine::Text> Timer;
    // The active state's counterpart of Timer: SetActive shows one and hides the other.
    engine::Ref<engine::Text> ActiveTimerText;
    engine::Ref<engine::Text> Label;
    // Both colours are held by shared_ptr rather than as scene references, so RemapReferences
    // passes over them.
    std::shared_ptr<PalleteColor> ActiveColor;
    std::shared_ptr<PalleteColor> InactiveColor;
    engine::Ref<engine::GameObject> ActiveText;
    engine::Ref<engine::GameObject> InactiveText;

    // Switches the whole look in one call. With true, the label, image and active timer text take
    // ActiveColor, the active texts appear, Timer and InactiveText disappear, and the button
    // accepts presses; false reverses each of these. Every reference is optional, and a missing
    // one is skipped.
    void SetActive(bool value) {
        const engine::Color colour = PalleteColor::ToColor(value ? ActiveColor : InactiveColor);
        if (Label) Label->set_color(colour);
        if (Image) Image->set_color(colour);
        if (ActiveTimerText) ActiveTimerText->set_color(colour);
        if (ActiveTimerText) ActiveTimerText->gameObject()->SetActive(value);
        if (ActiveText) ActiveText->SetActive(value);
        if (Timer) Timer->gameObject()->SetActive(!value);
        if (InactiveText) InactiveText->SetActive(!value);
        // This flag is what stops the signal: OnPointerDown returns early when the button is not
        // interactable. If the button has not been found yet, as may be the case before Awake,
        // only the look changes.
        if (engine::Button* button = Button()) button->set_interactable(value);
    }

    // Each scene reference added to this class needs a line here; one left out keeps pointing at
    // the object it held before. The base call covers the button and the trigger.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ButtonSignalSource<AdRewardClickedSignal>::RemapReferences(remap);
        remap(Image);
        remap(Timer);
        remap(ActiveTimerText);
        remap(Label);
        remap(ActiveText);
        remap(InactiveText);
    }
};
// The string in FOX_CLASS is the type's registered name, separate from the C++ name: renaming the
// class does not change it. The last argument repeats the direct base.
class AvatarClickSignalSource final : public ButtonSignalSource<AvatarClickSignal> {
    FOX_CLASS(AvatarClickSignalSource, "UI.Buttons.AvatarClickSignalSource",
              ButtonSignalSource<AvatarClickSignal>)
};
// The signal goes out as the finger lands, so sliding off the button before lifting does not take
// it back.
class BattleButtonSignalSource final : public ButtonSignalSource<ToBattleSignal> {
    FOX_CLASS(BattleButtonSignalSource, "UI.Buttons.BattleButtonSignalSource",
              ButtonSignalSource<ToBattleSignal>)
};
// Holds nothing that says which consumable is meant; the subscriber gets a default record.
class BuyConsumableSignalSource final : public ButtonSignalSource<BuyConsumableSignal> {
    FOX_CLASS(BuyConsumableSignalSource, "UI.Buttons.BuyConsumableSignalSource",
              ButtonSignalSource<BuyConsumableSignal>)
};
// Cancelling has a signal type of its own, not a flag on BuyConsumableSignal, so subscribers tell
// the two apart by type.
class CancelBuyConsumableSignalSource final : public ButtonSignalSource<CancelBuyConsumableSignal> {
    FOX_CLASS(CancelBuyConsumableSignalSource, "UI.Buttons.CancelBuyConsumableSignalSource",
              ButtonSignalSource<CancelBuyConsumableSignal>)
};
class CheckDevStatusSignalSourceButton final : public ButtonSignalSource<CheckDevStatusSignal> {
    FOX_CLASS(CheckDevStatusSignalSourceButton, "UI.Buttons.CheckDevStatusSignalSourceButton",
              ButtonSignalSource<CheckDevStatusSignal>)
};
// Its signal comes from the backend namespace and is a different type from the CloseClickSignal of
// CloseWindowSignalSourceButton.
class CloseNotificationSignalSource final : public ButtonSignalSource<backend::CloseNotificationSignal> {
    FOX_CLASS(CloseNotificationSignalSource, "UI.Buttons.CloseNotificationSignalSource",
              ButtonSignalSource<backend::CloseNotificationSignal>)
};
class CloseWindowSignalSourceButton final : public ButtonSignalSource<CloseClickSignal> {
    FOX_CLASS(CloseWindowSignalSourceButton, "UI.Buttons.CloseWindowSignalSourceButton",
              ButtonSignalSource<CloseClickSignal>)
};
class ConsumableClickSourceButton final : public ButtonSignalSource<ConsumableClickSignal> {
    FOX_CLASS(ConsumableClickSourceButton, "UI.Buttons.ConsumableClickSourceButton",
              ButtonSignalSource<ConsumableClickSignal>)
};
// Copies nothing itself: it only reports the press, through a signal declared in core.
class CopyPlayerIDButton final : public ButtonSignalSource<core::PlayerIDContainerClickedSignal> {
    FOX_CLASS(CopyPlayerIDButton, "UI.Buttons.CopyPlayerIDButton",
              ButtonSignalSource<core::PlayerIDContainerClickedSignal>)
};
// Reports only the finger going down. The inherited OnPointerUp is empty, so a subscriber cannot
// learn from this source when a hold ends; ButtonView has an event for that.
class CrouchSignalSourceButton final : public ButtonSignalSource<CrouchClickSignal> {
    FOX_CLASS(CrouchSignalSourceButton, "UI.Buttons.CrouchSignalSourceButton",
              ButtonSignalSource<CrouchClickSignal>)
};
class CurrencySignalSource final : public ButtonSignalSource<CurrencyClickSignal> {
    FOX_CLASS(CurrencySignalSource, "UI.Buttons.CurrencySignalSource",
              ButtonSignalSource<CurrencyClickSignal>)
};
class EquipButtonSignalSource final : public ButtonSignalSource<EquipButtonClickSignal> {
    FOX_CLASS(EquipButtonSignalSource, "UI.Buttons.EquipButtonSignalSource",
              ButtonSignalSource<EquipButtonClickSignal>)
};
// Does not disable its button after a press, so two presses fire two separate records.
class GetRewardSignalSource final : public ButtonSignalSource<GetRewardSignal> {
    FOX_CLASS(GetRewardSignalSource, "UI.Buttons.GetRewardSignalSource", ButtonSignalSource<GetRewardSignal>)
};
// Despite the View ending, this is a signal source: presses go to the bus, not to events as in
// ButtonView.
class GetUpgradeDevButtonView final : public ButtonSignalSource<BuyUpgradeDevSignal> {
    FOX_CLASS(GetUpgradeDevButtonView, "UI.Buttons.GetUpgradeDevButtonView",
              ButtonSignalSource<BuyUpgradeDevSignal>)
};
// Adds no notification id, so the press by itself does not say which notification was accepted.
class GlobalNotificationAcceptSignalSource final : public ButtonSignalSource<GlobalNotificationAcceptSignal> {
    FOX_CLASS(GlobalNotificationAcceptSignalSource, "UI.Buttons.GlobalNotificationAcceptSignalSource",
              ButtonSignalSource<GlobalNotificationAcceptSignal>)
};
class GlobalNotificationCancelSignalSource final : public ButtonSignalSource<GlobalNotificationCancelSignal> {
    FOX_CLASS(GlobalNotificationCancelSignalSource, "UI.Buttons.GlobalNotificationCancelSignalSource",
              ButtonSignalSource<GlobalNotificationCancelSignal>)
};
// Unlike ItemActivationSignalSourceButton, it has no reference to an item's view and passes no
// item type along.
class ItemClickSignalSource final : public ButtonSignalSource<ClickOnItemSignal> {
    FOX_CLASS(ItemClickSignalSource, "UI.Buttons.ItemClickSignalSource",
              ButtonSignalSource<ClickOnItemSignal>)
};
class JumpSignalSourceButton final : public ButtonSignalSource<JumpSignal> {
    FOX_CLASS(JumpSignalSourceButton, "UI.Buttons.JumpSignalSourceButton", ButtonSignalSource<JumpSignal>)
};
class KeysButtonView final : public ButtonSignalSource<ToKeysSignal> {
    FOX_CLASS(KeysButtonView, "UI.Buttons.KeysButtonView", ButtonSignalSource<ToKeysSignal>)
};
// One record per press; nothing in this class or in ButtonSignalSource follows the finger
// afterwards.
class LookSignalSourceButton final : public ButtonSignalSource<LookSignal> {
    FOX_CLASS(LookSignalSourceButton, "UI.Buttons.LookSignalSourceButton", ButtonSignalSource<LookSignal>)
};
class MeleeAttackSignalSourceButton final : public ButtonSignalSource<MeleeClickSignal> {
    FOX_CLASS(MeleeAttackSignalSourceButton, "UI.Buttons.MeleeAttackSignalSourceButton",
              ButtonSignalSource<MeleeClickSignal>)
};
class OpenMenuSourceButton final : public ButtonSignalSource<OpenMenuClickSignal> {
    FOX_CLASS(OpenMenuSourceButton, "UI.Buttons.OpenMenuSourceButton",
              ButtonSignalSource<OpenMenuClickSignal>)
};
// One button and one signal serve both pickup and drop; nothing here says which of the two a press
// means.
class PickupDropWeaponSignalSourceButton final : public ButtonSignalSource<PickupDropClickSignal> {
    FOX_CLASS(PickupDropWeaponSignalSourceButton, "UI.Buttons.PickupDropWeaponSignalSourceButton",
              ButtonSignalSource<PickupDropClickSignal>)
};
class PreviousSourceButton final : public ButtonSignalSource<PreviousClickSignal> {
    FOX_CLASS(PreviousSourceButton, "UI.Buttons.PreviousSourceButton",
              ButtonSignalSource<PreviousClickSignal>)
};
class ReloadSignalSourceButton final : public ButtonSignalSource<ReloadClickSignal> {
    FOX_CLASS(ReloadSignalSourceButton, "UI.Buttons.ReloadSignalSourceButton",
              ButtonSignalSource<ReloadClickSignal>)
};
// Touches no layout data: the reset is left to whoever hears the signal. SaveGameHudSourceButton
// works the same way.
class ResetGameHudSourceButton final : public ButtonSignalSource<ResetGameHudCustomizationDataClickSignal> {
    FOX_CLASS(ResetGameHudSourceButton, "UI.Buttons.ResetGameHudSourceButton",
              ButtonSignalSource<ResetGameHudCustomizationDataClickSignal>)
};
class RunSignalSourceButton final : public ButtonSignalSource<RunSignal> {
    FOX_CLASS(RunSignalSourceButton, "UI.Buttons.RunSignalSourceButton", ButtonSignalSource<RunSignal>)
};
class SaveGameHudSourceButton final : public ButtonSignalSource<SaveGameHudCustomizationDataClickSignal> {
    FOX_CLASS(SaveGameHudSourceButton, "UI.Buttons.SaveGameHudSourceButton",
              ButtonSignalSource<SaveGameHudCustomizationDataClickSignal>)
};
// As with every source here, the inherited OnDestroy clears the button's onClick, which also drops
// listeners that other code added to that button.
class SaveSettingsButton final : public ButtonSignalSource<SaveSettingsClickSignal> {
    FOX_CLASS(SaveSettingsButton, "UI.Buttons.SaveSettingsButton",
              ButtonSignalSource<SaveSettingsClickSignal>)
};
// The button may sit on this object or on a child: the object's own is taken first, then the first
// on an active child. With neither, presses send nothing.
class SplashScreenAcceptButton final : public ButtonSignalSource<SplashScreenAcceptClickSignal> {
    FOX_CLASS(SplashScreenAcceptButton, "UI.Buttons.SplashScreenAcceptButton",
              ButtonSignalSource<SplashScreenAcceptClickSignal>)
};
class SplashScreenCloseButton final : public ButtonSignalSource<SplashScreenCloseClickSignal> {
    FOX_CLASS(SplashScreenCloseButton, "UI.Buttons.SplashScreenCloseButton",
              ButtonSignalSource<SplashScreenCloseClickSignal>)
};
class SwitchGameModeSignalSource final : public ButtonSignalSource<SwitchGameModeClickSignal> {
    FOX_CLASS(SwitchGameModeSignalSource, "UI.Buttons.SwitchGameModeSignalSource",
              ButtonSignalSource<SwitchGameModeClickSignal>)
};
// Keeps no on or off state, so every press sends the same default record.
class SwitchLookSignalSourceButton final : public ButtonSignalSource<SwitchLookCtrlSignal> {
    FOX_CLASS(SwitchLookSignalSourceButton, "UI.Buttons.SwitchLookSignalSourceButton",
              ButtonSignalSource<SwitchLookCtrlSignal>)
};
class SwitchPhysicsButton final : public ButtonSignalSource<SwitchPhysicsSignal> {
    FOX_CLASS(SwitchPhysicsButton, "UI.Buttons.SwitchPhysicsButton", ButtonSignalSource<SwitchPhysicsSignal>)
};
// Carries no slot or direction, so a press alone does not name the weapon to switch to.
class SwitchWeaponSignalSourceButton final : public ButtonSignalSource<SwitchWeaponClickSignal> {
    FOX_CLASS(SwitchWeaponSignalSourceButton, "UI.Buttons.SwitchWeaponSignalSourceButton",
              ButtonSignalSource<SwitchWeaponClickSignal>)
};
// Needs no wiring for its services: Awake takes the bus from the global container, but only if
// none was supplied before, so a bus given earlier through SetServices stays in use.
class ToArsenalSignalSource final : public ButtonSignalSource<ToArsenalSignal> {
    FOX_CLASS(ToArsenalSignalSource, "UI.Buttons.ToArsenalSignalSource", ButtonSignalSource<ToArsenalSignal>)
};
class ToChatSignalSource final : public ButtonSignalSource<ToChatClickSignal> {
    FOX_CLASS(ToChatSignalSource, "UI.Buttons.ToChatSignalSource", ButtonSignalSource<ToChatClickSignal>)
};
class ToContractsSignalSource final : public ButtonSignalSource<ToContractsSignal> {
    FOX_CLASS(ToContractsSignalSource, "UI.Buttons.ToContractsSignalSource",
              ButtonSignalSource<ToContractsSignal>)
};
class ToSettingsSignalSource final : public ButtonSignalSource<ToSettingsSignal> {
    FOX_CLASS(ToSettingsSignalSource, "UI.Buttons.ToSettingsSignalSource",
              ButtonSignalSource<ToSettingsSignal>)
};
// Sends a different signal from ToSettingsSignalSource, so the two cannot stand in for each other.
class TryOpenGameSettingsButtonSource final : public ButtonSignalSource<TryOpenGameSettingsSignal> {
    FOX_CLASS(TryOpenGameSettingsButtonSource, "UI.Buttons.TryOpenGameSettingsButtonSource",
              ButtonSignalSource<TryOpenGameSettingsSignal>)
};
class UnitConstructionButton final : public ButtonSignalSource<ToUnitConstructionSignal> {
    FOX_CLASS(UnitConstructionButton, "UI.Buttons.UnitConstructionButton",
              ButtonSignalSource<ToUnitConstructionSignal>)
};
// Only the button's interactable flag is tested before sending; whether the upgrade can be paid
// for is not checked here.
class UpgradeSignalSource final : public ButtonSignalSource<UpgradeButtonClickSignal> {
    FOX_CLASS(UpgradeSignalSource, "UI.Buttons.UpgradeSignalSource",
              ButtonSignalSource<UpgradeButtonClickSignal>)
};

// The sources that fill their record from their own fields.
class ItemActivationSignalSourceButton final : public ButtonSignalSource<ItemActivationClickSignal> {
    FOX_CLASS(ItemActivationSignalSourceButton, "UI.Buttons.ItemActivationSignalSourceButton",
              ButtonSignalSource<ItemActivationClickSignal>)
public:
    // The view whose ItemType goes into the signal; it may be left unset.
    engine::Ref<NodeSetupView> _NodeSetup;

    // The return type has to match the base's SignalValue exactly, which for this signal is the
    // record itself, returned by value.
    ItemActivationClickSignal Signal() const override {
        // ItemType is read on each press, so a view that has since been given another type sends
        // the new one. Without a view the signal still goes out, with an empty type.
        return ItemActivationClickSignal{_NodeSetup ? _NodeSetup->ItemType : std::string()};
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // Inside the class the bare template name means this class's own base,
        // ButtonSignalSource<ItemActivationClickSignal>.
        ButtonSignalSource::RemapReferences(remap);
        remap(_NodeSetup);
    }
};

// One class serves several buttons: each instance carries its own index, and the index is all that
// sets their signals apart. It adds no scene reference, so the inherited RemapReferences is
// enough.
class ToGameHudCustomizationSignalSource final
    : public ButtonSignalSource<ToGameHudCustomizationClickSignal> {
    FOX_CLASS(ToGameHudCustomizationSignalSource, "UI.Buttons.ToGameHudCustomizationSignalSource",
              ButtonSignalSource<ToGameHudCustomizationClickSignal>)
public:
    // Sent as it is, with no range check here; an instance that never sets it sends 0.
    std::int32_t CustomizationSettingsIndex = 0;

    // With the index set to 2, a press fires a record holding 2; a later change shows from the
    // next press on.
    ToGameHudCustomizationClickSignal Signal() const override {
        return ToGameHudCustomizationClickSignal{CustomizationSettingsIndex};
    }
};

// Opens the shop on its tab.
class ToShopSignalSource final : public ButtonSignalSource<ToShopClickSignal> {
    FOX_CLASS(ToShopSignalSource, "UI.Buttons.ToShopSignalSource", ButtonSignalSource<ToShopClickSignal>)
public:
    // Chosen per button; one that leaves it alone asks for the Default tab.
    shared::ShopTabType shopTabType = shared::ShopTabType::Default;

    // The signal carries the tab as text, not as the enum value, so the subscriber has to match
    // the names that EnumName gives. Changing one of those names changes what is sent.
    ToShopClickSignal Signal() const override {
        return ToShopClickSignal{std::string(shared::EnumName(shopTabType))};
    }
};

}  // namespace fox::ui
