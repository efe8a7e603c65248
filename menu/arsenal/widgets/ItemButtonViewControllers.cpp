/*
 * Builds the controllers that draw the item panel's bottom and top buttons, for four selection
 * screens and two upgrade-process screens. Each one is the same class template set up with a
 * processor, a UI state, a table of rows, an item source and the signals that make it update. A
 * table maps the type of the machine's state to a caption key, a palette prefix and a visibility;
 * it is turned into button descriptions once, at construction, and these are refilled at every
 * draw. Bottom buttons share one view and top buttons another, so the UI state decides which
 * controller may draw.
 */
#include "menu/arsenal/widgets/ItemButtonViewControllers.h"

#include <string>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/localization/LocalizationKeys.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

// Each call makes new description objects, so two controllers built from the same table do not
// overwrite each other's captions. If a state type occurs twice in the rows, the later row
// replaces the earlier one.
ItemButtonDatas MakeItemButtonDatas(const std::vector<ItemButtonRow>& rows) {
    ItemButtonDatas datas;
    for (const auto& row : rows) {
        ui::ButtonData::DataList parts;
        // The caption key alone decides whether a description is full. A short one has no key or
        // text part, so ButtonData skips the caption step for it.
        const bool full = !row.LocalizationKey.empty();
        if (full) {
            parts.push_back(std::make_shared<LocalizationKeyData>(row.LocalizationKey));
            parts.push_back(std::make_shared<ColorPrefixData>(row.ColorPrefix));
            // Starts empty; ButtonData writes the localized caption into it at each draw.
            parts.push_back(std::make_shared<ui::TextData>());
        }
        // Added to short descriptions too, so the state's data reaches the button even when it is
        // hidden.
        parts.push_back(std::make_shared<ui::ArsenalProcessorDataWrapper>());
        // A row with an empty key is inactive even if its Shown flag is true.
        parts.push_back(std::make_shared<ui::ActiveData>(full && row.Shown));
        datas[row.State] = std::make_shared<ui::ButtonData>(std::move(parts));
    }
    return datas;
}

namespace {

using keys = core::LocalizationKeys;

// Rows are found by the address of the type object, so a state matches its exact type and no base
// type. The AnyArsenalItemState row is therefore an ordinary row, not a fallback for states
// missing from the table.
template <class T>
const rt::Type* StateTypeOf() {
    return &rt::TypeOf<T>();
}

// The triggers are passed beside the controller type and are no part of it, so members with the
// same processor and UI state share one class whatever signals they listen to.
template <class TProcessor, class TState, class... TTriggers>
std::unique_ptr<core::SignalListenerController> ButtonMember(const ItemButtonInputs& in, const char* name,
                                                             ItemButtonSource source,
                                                             const std::vector<ItemButtonRow>& rows,
                                                             core::ViewsContainer* view) {
    return MakeWidgetMember<ItemButtonViewController<TProcessor, TState>, TTriggers...>(
        name, source, rows, in.Context, in.SignalBus, in.StateHandler, view, in.Localization);
}

using shared::ChangeItemCountSharedLogicSignal;
using shared::EquipItemSharedLogicSignal;
using shared::EquipUpgradeSharedLogicSignal;
using shared::UnEquipUpgradeSharedLogicSignal;
using shared::UnlockItemSharedLogicSignal;
using shared::UnlockUpgradeSharedLogicSignal;
using shared::UpgradeItemLevelSharedLogicSignal;
using ui::BackClickSignal;
using ui::ConsumableClickSignal;
using ui::ItemStateChangedSignal;
using ui::ToUnitConstructionSignal;
using ui::UpdateScrollSignal;
using ui::UpgradeButtonClickSignal;
using ui::UpgradeClickSignal;
using ui::UpgradeItemPreviewClickSignal;
using ui::WeaponClickSignal;
using UpgradesSlotClickSignal = battle::movement::UpgradesSlotClickSignal;

// The members' triggers, in their order; the upgrade-process members keep their base's.
template <class TProcessor, class TState>
std::unique_ptr<core::SignalListenerController> WeaponBottom(const ItemButtonInputs& in, const char* name) {
    return ButtonMember<TProcessor, TState, WeaponClickSignal, EquipItemSharedLogicSignal, BackClickSignal,
                        ChangeItemCountSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                        UnlockItemSharedLogicSignal, UpgradeItemPreviewClickSignal>(
        in, name, ItemButtonSource::PreviewedItem, EquipBottomButtonRows(), in.EquipButtonView);
}
// Listens to the same seven signals as the bottom button, plus item state changes, upgrade button
// clicks and scroll updates.
template <class TProcessor, class TState>
std::unique_ptr<core::SignalListenerController> WeaponTop(const ItemButtonInputs& in, const char* name) {
    return ButtonMember<TProcessor, TState, WeaponClickSignal, EquipItemSharedLogicSignal, BackClickSignal,
                        UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal,
                        ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal, ItemStateChangedSignal,
                        UpgradeButtonClickSignal, UpdateScrollSignal>(
        in, name, ItemButtonSource::PreviewedItem, UpgradeLevelTopButtonRows(), in.UpgradeButtonView);
}
// Differs from the weapon version in its source: the item comes from PreviewedBodyPartData and is
// null while that is unset. Body part and slot clicks replace the weapon click, and entering unit
// construction also triggers an update.
template <class TProcessor, class TState>
std::unique_ptr<core::SignalListenerController> BodyPartBottom(const ItemButtonInputs& in, const char* name) {
    return ButtonMember<TProcessor, TState, BodyPartClickSignal, BodyPartSlotClickSignal,
                        EquipItemSharedLogicSignal, BackClickSignal, ToUnitConstructionSignal,
                        ChangeItemCountSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                        UnlockItemSharedLogicSignal, UpgradeItemPreviewClickSignal>(
        in, name, ItemButtonSource::PreviewedBodyPart, EquipBottomButtonRows(), in.EquipButtonView);
}
// Takes the nine signals of the body part bottom button and adds the same three that WeaponTop
// adds to WeaponBottom.
template <class TProcessor, class TState>
std::unique_ptr<core::SignalListenerController> BodyPartTop(const ItemButtonInputs& in, const char* name) {
    return ButtonMember<TProcessor, TState, BodyPartClickSignal, BodyPartSlotClickSignal, BackClickSignal,
                        UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal,
                        ToUnitConstructionSignal, ChangeItemCountSharedLogicSignal,
                        UnlockItemSharedLogicSignal, ItemStateChangedSignal, UpgradeButtonClickSignal,
                        UpdateScrollSignal, EquipItemSharedLogicSignal>(
        in, name, ItemButtonSource::PreviewedBodyPart, UpgradeLevelTopButtonRows(), in.UpgradeButtonView);
}

}  // namespace

// Used for weapons and body parts alike, on both the selection and the upgrade-process screens, so
// a change here shows in four controllers. The table is built at the first call and lives until
// the program ends, which keeps the returned reference valid. Its locked row has no key and gives
// a hidden button without caption.
const std::vector<ItemButtonRow>& EquipBottomButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::AnyArsenalItemState>(), keys::MainMenuEquippedButton(), "Locked", true},
        {StateTypeOf<ui::EquipArsenalItemState>(), keys::MainMenuEquipButton(), "Normal", true},
        {StateTypeOf<ui::LockedArsenalItemState>(), "", "", false},
    };
    return rows;
}

// Matches the equip table except for the locked row, which has a key here: its caption is filled
// in at each draw although the button stays hidden.
const std::vector<ItemButtonRow>& ConsumableBottomButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::AnyArsenalItemState>(), keys::MainMenuEquippedButton(), "Locked", true},
        {StateTypeOf<ui::EquipArsenalItemState>(), keys::MainMenuEquipButton(), "Normal", true},
        {StateTypeOf<ui::LockedArsenalItemState>(), keys::MainMenuBlockedButton(), "Locked", false},
    };
    return rows;
}

// The single row covers the locked state. For any other state ButtonData logs an error and returns
// null, and UpdateController then leaves the view as it was, so a further state of this processor
// needs its own row.
const std::vector<ItemButtonRow>& UpgradeBottomButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::LockedArsenalItemState>(), keys::GetFromCases(), "Locked", false},
    };
    return rows;
}

// Serves weapons and body parts on selection and upgrade-process screens. The upgrade and preview
// states look the same but need separate rows, because the lookup is by exact type.
// CantUpgradeState carries the unlock caption yet stays hidden.
const std::vector<ItemButtonRow>& UpgradeLevelTopButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::AnyArsenalItemState>(), keys::UnAvailable(), "Locked", true},
        {StateTypeOf<ui::MaxLevelState>(), keys::MaxLevel(), "Locked", true},
        {StateTypeOf<ui::UpgradeArsenalItemState>(), keys::MainMenuUpgradeButton(), "Normal", true},
        {StateTypeOf<ui::UpgradePreviewArsenalItemState>(), keys::MainMenuUpgradeButton(), "Normal", true},
        {StateTypeOf<ui::UnlockArsenalItemState>(), keys::MainMenuUnlockButton(), "Normal", true},
        {StateTypeOf<ui::CantUpgradeState>(), keys::MainMenuUnlockButton(), "Normal", false},
    };
    return rows;
}

// The locked row is visible here and hidden in the consumable bottom table, so the blocked caption
// appears on the top button alone.
const std::vector<ItemButtonRow>& ConsumableTopButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::AnyArsenalItemState>(), keys::MainMenuCantBuyButton(), "Locked", true},
        {StateTypeOf<ui::BuyConsumableArsenalItemState>(), keys::GetFromCases(), "Normal", true},
        {StateTypeOf<ui::LockedArsenalItemState>(), keys::MainMenuBlockedButton(), "Locked", true},
    };
    return rows;
}

// The palette belongs to the row and does not follow from the caption: UnAvailable is paired with
// "Normal" here, but with "Locked" in UpgradeLevelTopButtonRows.
const std::vector<ItemButtonRow>& UpgradeTopButtonRows() {
    static const std::vector<ItemButtonRow> rows{
        {StateTypeOf<ui::AnyArsenalItemState>(), keys::MainMenuBlockedButton(), "Locked", true},
        {StateTypeOf<ui::InstallUpgradeItemState>(), keys::MainMenuInstallButton(), "Normal", true},
        {StateTypeOf<ui::LockedByLockedItemArsenalItemState>(), keys::UnAvailable(), "Normal", true},
        {StateTypeOf<ui::UnequipArsenalItemState>(), keys::MainMenuUnEquipButton(), "Normal", true},
        {StateTypeOf<ui::GoToCasesState>(), keys::GetFromCases(), "Locked", true},
    };
    return rows;
}

// Returns four bottom controllers followed by four top ones, owned by the caller. Each UI state
// has one of both kinds, so a screen gets its two buttons from two separate processors.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemButtonViewControllers(
    const ItemButtonInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponBottom<WeaponEquipProcessor, ui::WeaponSelectionUIState>(
        in, "WeaponBottomButtonViewController"));
    // Upgrades have a trigger set of their own: unlocking, equipping and unequipping an upgrade,
    // and clicks on its slot, take the place of the item signals used for weapons.
    out.push_back(ButtonMember<UpgradeBottomProcessor, ui::UpgradeSelectionUIState, UpgradeClickSignal,
                               UnlockUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal,
                               UnEquipUpgradeSharedLogicSignal, UpgradesSlotClickSignal,
                               ChangeItemCountSharedLogicSignal>(
        in, "UpgradeBottomButtonViewController", ItemButtonSource::PreviewedItem, UpgradeBottomButtonRows(),
        in.EquipButtonView));
    // This one updates when an item is equipped, which the consumable top button does not listen
    // to; that one reacts to scroll updates instead.
    out.push_back(
        ButtonMember<ConsumableBottomProcessor, ui::ConsumableSelectionUIState, ConsumableClickSignal,
                     ChangeItemCountSharedLogicSignal, ItemStateChangedSignal, EquipItemSharedLogicSignal,
                     BackClickSignal, UnlockItemSharedLogicSignal>(
            in, "ConsumableBottomButtonViewController", ItemButtonSource::PreviewedItem,
            ConsumableBottomButtonRows(), in.EquipButtonView));
    out.push_back(BodyPartBottom<BodyPartEquipProcessor, ui::UnitConstructionUIState>(
        in, "BodyPartBottomButtonViewController"));
    out.push_back(
        WeaponTop<WeaponUpgradeProcessor, ui::WeaponSelectionUIState>(in, "WeaponTopButtonViewController"));
    // Adds item state changes and scroll updates to the six signals of the upgrade bottom button.
    out.push_back(ButtonMember<UpgradeTopProcessor, ui::UpgradeSelectionUIState, UpgradeClickSignal,
                               UnlockUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal,
                               UnEquipUpgradeSharedLogicSignal, UpgradesSlotClickSignal,
                               ChangeItemCountSharedLogicSignal, ItemStateChangedSignal, UpdateScrollSignal>(
        in, "UpgradeTopButtonViewController", ItemButtonSource::PreviewedItem, UpgradeTopButtonRows(),
        in.UpgradeButtonView));
    out.push_back(ButtonMember<ConsumableTopProcessor, ui::ConsumableSelectionUIState, ConsumableClickSignal,
                               ChangeItemCountSharedLogicSignal, BackClickSignal, UnlockItemSharedLogicSignal,
                               ItemStateChangedSignal, UpdateScrollSignal>(
        in, "ConsumableTopButtonViewController", ItemButtonSource::PreviewedItem, ConsumableTopButtonRows(),
        in.UpgradeButtonView));
    out.push_back(BodyPartTop<BodyPartUpgradeProcessor, ui::UnitConstructionUIState>(
        in, "BodyPartTopButtonViewController"));
    return out;
}

// Repeats the weapon and body part pairs for the upgrade-process screens. Processors, tables and
// triggers are the same as on the selection screens and just the UI state differs:
// WeaponEquipProcessor, for example, is drawn by one controller under WeaponSelectionUIState and
// by another under WeaponUpgradeProcessUIState. Upgrades and consumables have no member here.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessButtonViewControllers(
    const ItemButtonInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponBottom<WeaponEquipProcessor, ui::WeaponUpgradeProcessUIState>(
        in, "WeaponUpgradeProcessBottomButtonViewController"));
    out.push_back(BodyPartBottom<BodyPartEquipProcessor, ui::BodyPartUpgradeProcessUIState>(
        in, "BodyPartUpgradeProcessBottomButtonViewController"));
    out.push_back(WeaponTop<WeaponUpgradeProcessor, ui::WeaponUpgradeProcessUIState>(
        in, "WeaponUpgradeProcessTopButtonViewController"));
    out.push_back(BodyPartTop<BodyPartUpgradeProcessor, ui::BodyPartUpgradeProcessUIState>(
        in, "BodyPartUpgradeProcessTopButtonViewController"));
    return out;
}

}  // namespace fox::menu
