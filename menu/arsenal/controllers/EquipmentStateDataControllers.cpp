/*
 * Builds the arsenal's button controllers as a fixed table in code. Each entry joins a processor
 * type, the UI state in which it is active, the signals that re-evaluate it, a name for its logs
 * and the way it reports missing currency. The entries form pairs: six UI states have two
 * controllers each, and both hear the equip and the upgrade press, each running what its own
 * evaluation left. StateMember turns an entry into a controller and hands it back through the base
 * type, so the caller can keep them all in one list.
 */
#include "menu/arsenal/controllers/EquipmentStateDataControllers.h"

#include <string>

#include "battle/common/signals/SmallViewSignals.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/controllers/EquipmentStateDataController.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

using ui::ItemStateChangedSignal;
using ui::UpdateScrollSignal;
using ui::UpgradeButtonClickSignal;
using ui::UpgradeItemPreviewClickSignal;

// The inputs every member takes.
struct StateControllerInputs {
    // Shared pointers are held by value, so each controller takes its own share and the struct can
    // go once the list is built.
    std::shared_ptr<core::Context> context;
    std::shared_ptr<core::SignalBus> bus;
    std::shared_ptr<ui::MainMenuUiPanelsService> states;
    std::shared_ptr<core::ILocalization> localization;
    std::shared_ptr<IAPService> iap;
    // Passed on only to a member that reports shortage with the delayed decision.
    std::shared_ptr<ArsenalPreviewSettings> preview;
};

// The processor, state and triggers are template arguments because the controller uses them as
// types; only the name and the shortage vary at run time.
template <class TProcessor, class TState, class... TTriggers>
std::unique_ptr<core::SignalListenerController> StateMember(
    const StateControllerInputs& in, const char* name, CurrencyShortage shortage = CurrencyShortage::Notice) {
    // The controller is complete after this line, with its processor initialised and the common
    // triggers subscribed.
    auto made = std::make_unique<EquipmentStateDataController<TProcessor, TState>>(
        name, in.context, in.bus, in.states, in.localization, in.iap, shortage,
        shortage == CurrencyShortage::DelayedUpgradeDecision ? in.preview : nullptr);
    // Must come before the return, since Triggers belongs to the concrete type and cannot be
    // reached through the base pointer.
    made->template Triggers<TTriggers...>();
    return made;
}

}  // namespace

// The caller owns the controllers, and destroying one unsubscribes it. Entries with the same
// processor type share that type's machine in the client data, which each one resets to its own
// neutral state before evaluating.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeEquipmentStateDataControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler,
    const std::shared_ptr<core::ILocalization>& localization, const std::shared_ptr<IAPService>& iapService,
    const std::shared_ptr<ArsenalPreviewSettings>& previewSettings) {
    using shared::ChangeItemCountSharedLogicSignal;
    using shared::EquipItemSharedLogicSignal;
    using shared::EquipUpgradeSharedLogicSignal;
    using shared::UnEquipUpgradeSharedLogicSignal;
    using shared::UnlockItemSharedLogicSignal;
    using shared::UnlockUpgradeSharedLogicSignal;
    using shared::UpgradeItemLevelSharedLogicSignal;
    using ui::BackClickSignal;
    using ui::ConsumableClickSignal;
    using ui::ToArsenalSignal;
    using ui::ToUnitConstructionSignal;
    using ui::UpgradeClickSignal;
    using ui::WeaponClickSignal;
    using UpgradesSlotClickSignal = battle::movement::UpgradesSlotClickSignal;
    const StateControllerInputs in{context,      signalBus,  stateHandler,
                                   localization, iapService, previewSettings};

    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    // The one member with the delayed decision, and so the one that receives the preview settings.
    // UpgradeButtonClickSignal is both a press, handled by the constructor's subscription, and a
    // trigger here; the four members of the two upgrade process states list it, the other eight do
    // not.
    out.push_back(StateMember<WeaponUpgradeProcessor, ui::WeaponUpgradeProcessUIState, ToArsenalSignal,
                              WeaponClickSignal, UpgradeItemLevelSharedLogicSignal,
                              UpgradeItemPreviewClickSignal, BackClickSignal, UnlockItemSharedLogicSignal,
                              ItemStateChangedSignal, UpgradeButtonClickSignal, UpdateScrollSignal>(
        in, "WeaponUpgradeProcessStateDataController", CurrencyShortage::DelayedUpgradeDecision));
    // Goes to the upgrade-currency decision at once, with no animation or block. BackClickSignal
    // is not listed, yet it still triggers an update through the controller's constructor.
    out.push_back(
        StateMember<BodyPartUpgradeProcessor, ui::BodyPartUpgradeProcessUIState, ToUnitConstructionSignal,
                    BodyPartClickSignal, BodyPartSlotClickSignal, UpgradeItemLevelSharedLogicSignal,
                    UpgradeItemPreviewClickSignal, UnlockItemSharedLogicSignal, ItemStateChangedSignal,
                    UpgradeButtonClickSignal, UpdateScrollSignal>(
            in, "BodyPartUpgradeProcessStateDataController", CurrencyShortage::UpgradeDecision));
    // Same UI state as the first entry but with the equip processor. The shortage is left at its
    // default, the plain notice.
    out.push_back(
        StateMember<WeaponEquipProcessor, ui::WeaponUpgradeProcessUIState, ToArsenalSignal, WeaponClickSignal,
                    EquipItemSharedLogicSignal, BackClickSignal, UnlockItemSharedLogicSignal,
                    ItemStateChangedSignal, UpgradeItemPreviewClickSignal, UpgradeButtonClickSignal,
                    UpdateScrollSignal>(in, "WeaponEquipUpgradeProcessStateDataController"));
    // Equip counterpart of the body-part upgrade entry: it listens for EquipItemSharedLogicSignal
    // where that one listens for UpgradeItemLevelSharedLogicSignal.
    out.push_back(StateMember<BodyPartEquipProcessor, ui::BodyPartUpgradeProcessUIState,
                              ToUnitConstructionSignal, BodyPartClickSignal, BodyPartSlotClickSignal,
                              EquipItemSharedLogicSignal, UnlockItemSharedLogicSignal, ItemStateChangedSignal,
                              UpgradeItemPreviewClickSignal, UpgradeButtonClickSignal, UpdateScrollSignal>(
        in, "BodyPartEquipUpgradeProcessStateDataController"));
    // Same processor as the weapon equip entry above, for the selection screen. It leaves out the
    // upgrade preview and upgrade button triggers.
    out.push_back(
        StateMember<WeaponEquipProcessor, ui::WeaponSelectionUIState, ToArsenalSignal, WeaponClickSignal,
                    EquipItemSharedLogicSignal, BackClickSignal, UnlockItemSharedLogicSignal,
                    ItemStateChangedSignal, UpdateScrollSignal>(in, "WeaponEquipStateDataController"));
    // Same processor as the first entry, but a shortage here gives the plain notice instead of the
    // delayed decision.
    out.push_back(
        StateMember<WeaponUpgradeProcessor, ui::WeaponSelectionUIState, ToArsenalSignal, WeaponClickSignal,
                    UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal, BackClickSignal,
                    UnlockItemSharedLogicSignal, ItemStateChangedSignal, UpdateScrollSignal>(
            in, "WeaponUpgradeStateDataController"));
    // Bottom button of the consumable screen. Item count changes matter here because a
    // consumable's stock can change while it is shown.
    out.push_back(
        StateMember<ConsumableBottomProcessor, ui::ConsumableSelectionUIState, ToArsenalSignal,
                    ConsumableClickSignal, EquipItemSharedLogicSignal, ChangeItemCountSharedLogicSignal,
                    UnlockItemSharedLogicSignal, ItemStateChangedSignal, UpdateScrollSignal>(
            in, "ConsumableEquipStateDataController"));
    // Top button of the same screen. EquipItemSharedLogicSignal is not in this list, but the
    // constructor subscribes to it, so equipping re-evaluates this member too.
    out.push_back(
        StateMember<ConsumableTopProcessor, ui::ConsumableSelectionUIState, ToArsenalSignal,
                    ConsumableClickSignal, ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal,
                    ItemStateChangedSignal, UpdateScrollSignal>(in, "ConsumableBuyStateDataController"));
    // The two upgrade selection entries have no signal for opening a screen among their triggers;
    // a click on an upgrade or on an upgrade slot brings them up to date.
    out.push_back(
        StateMember<UpgradeBottomProcessor, ui::UpgradeSelectionUIState, UpgradeClickSignal,
                    UnlockUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal,
                    UnEquipUpgradeSharedLogicSignal, UpgradesSlotClickSignal, UnlockItemSharedLogicSignal,
                    ItemStateChangedSignal, UpdateScrollSignal>(in, "UpgradeEquipStateDataController"));
    // Takes exactly the triggers of the entry before it, so both buttons are re-evaluated on the
    // same events. A trigger added to one usually belongs in both.
    out.push_back(
        StateMember<UpgradeTopProcessor, ui::UpgradeSelectionUIState, UpgradeClickSignal,
                    UnlockUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal,
                    UnEquipUpgradeSharedLogicSignal, UpgradesSlotClickSignal, UnlockItemSharedLogicSignal,
                    ItemStateChangedSignal, UpdateScrollSignal>(in, "UpgradeUnlockStateDataController"));
    // Body-part equip on the construction screen, without the preview and upgrade button triggers
    // of its upgrade process twin.
    out.push_back(StateMember<BodyPartEquipProcessor, ui::UnitConstructionUIState, ToUnitConstructionSignal,
                              BodyPartClickSignal, BodyPartSlotClickSignal, EquipItemSharedLogicSignal,
                              UnlockItemSharedLogicSignal, ItemStateChangedSignal, UpdateScrollSignal>(
        in, "BodyPartEquipStateDataController"));
    // Upgrade half of the construction screen. It uses the notice for a shortage, unlike the
    // upgrade process entry with the same processor.
    out.push_back(
        StateMember<BodyPartUpgradeProcessor, ui::UnitConstructionUIState, ToUnitConstructionSignal,
                    BodyPartClickSignal, BodyPartSlotClickSignal, UpgradeItemLevelSharedLogicSignal,
                    UpgradeItemPreviewClickSignal, UnlockItemSharedLogicSignal, ItemStateChangedSignal,
                    UpdateScrollSignal>(in, "BodyPartUpgradeStateDataController"));
    return out;
}

}  // namespace fox::menu
