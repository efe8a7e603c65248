/*
 * Shows an item's RP, counting from the number on screen to the new one, and next to it the signed
 * difference to a compared form of the item. A redraw resolves the item and its fitted upgrades,
 * computes the RP, sets the visibility, starts the count if the whole number changed, and then
 * writes the difference. The compared form is either the item's next level or the same weapon with
 * the selected upgrade fitted. The factories bind the widget to a processor, a UI state and
 * signals for each family.
 */
#include "menu/arsenal/widgets/ItemRpWidgetController.h"

#include <charconv>
#include <cmath>

#include "battle/common/signals/SmallViewSignals.h"
#include "match-network/protocol/definitions/ItemStateExtension.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UIInterpolatorDriver.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

namespace {

// Handed to ComputeDelta as the stat to measure, so the compared side goes through the same GetRP
// as the number shown. Definitions without an RP record count as 0.
float RpOf(const shared::protocol::ItemDefinitionData& definitions,
           const matchnet::protocol::ItemList* upgrades) {
    auto rp = definitions.Get<shared::ItemRPDef>();
    return rp ? matchnet::protocol::DefinitionExtensions::GetRP(*rp, upgrades) : 0.0f;
}

// A count text that is no integer reads as 0.
std::int32_t ShownCount(const std::string& text) {
    // The whole text has to be a number that fits: "120" gives 120, while "120 RP", "+5", an empty
    // text and a value beyond 32 bits give 0.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Unwraps the client's definitions into the map that the next-level lookup takes. Null entries are
// dropped and a missing context gives an empty map. It is rebuilt on every call by walking all the
// definitions.
ItemDefinitionsById ClientDefinitionsById(const matchnet::ClientContextDataGroup& clientData) {
    ItemDefinitionsById byId;
    if (!clientData.DefinitionsContextData || !clientData.DefinitionsContextData->Definitions) return byId;
    for (const auto& [id, wrapped] : *clientData.DefinitionsContextData->Definitions)
        if (wrapped) byId[id] = wrapped->Definitions;
    return byId;
}

}  // namespace

// The body part flag replaces the base class's pick, and Upgrades() and DeltaItemObject() follow
// it because they ask this method.
std::shared_ptr<shared::protocol::Item> ItemRpWidgetController::Item() const {
    if (!_BodyPart) return ItemWidgetController::Item();
    return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
}

// An empty optional means the list could not be worked out, which is not the same as a list
// without entries. UpdateController passes it on as a null pointer.
std::optional<matchnet::protocol::ItemList> ItemRpWidgetController::Upgrades() const {
    auto item = Item();
    auto equip = ItemEquip();
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!item || !equip || !inventory) return std::nullopt;
    // The null last argument asks for the upgrades as they are fitted now; DeltaItemObject() makes
    // the same call with the selected upgrade in that place.
    return matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(*inventory, *item, equip.get(),
                                                                         nullptr);
}

// Builds the other side of the comparison, or returns null when there is no item.
std::shared_ptr<DeltaItem> ItemRpWidgetController::DeltaItemObject() const {
    auto item = Item();
    if (!item) return nullptr;
    // The next level is paired with the upgrades fitted now, so the difference comes from the
    // level alone.
    if (_Compared == Compared::NextLevel)
        return std::make_shared<DeltaItem>(
            DeltaComputeUtil::GetNextLevelItem(*item, ClientDefinitionsById(*ClientData)), Upgrades());
    // The upgrade screen compares the weapon with the selected upgrade installed.
    auto equip = ItemEquip();
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    // Stays empty without an equip record or an inventory, as in Upgrades().
    std::optional<matchnet::protocol::ItemList> withSelected;
    if (equip && inventory)
        withSelected = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(
            *inventory, *item, equip.get(),
            ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr);
    // These are the item's present definitions, so here the difference comes from the upgrade list
    // and not from a level.
    auto wrapped = item->GetData<shared::protocol::WrappedDefinitionsData>();
    return std::make_shared<DeltaItem>(wrapped ? wrapped->Definitions : nullptr, std::move(withSelected));
}

void ItemRpWidgetController::UpdateController() {
    auto item = Item();
    auto* views = ViewsContainer.get();
    if (!item || !views) return;
    // Kept in a local because GetRP gets a pointer into it.
    const auto upgrades = Upgrades();
    auto rpDef = shared::inventory::DefinitionOf<shared::ItemRPDef>(*item);
    const float rp =
        rpDef ? matchnet::protocol::DefinitionExtensions::GetRP(*rpDef, upgrades ? &*upgrades : nullptr)
              : 0.0f;
    // The call requires this variable, but only its yes or no answer is used. Without experience
    // data the item counts as not locked by level.
    std::int32_t lockedLevel = 0;
    const bool locked =
        ClientData->ExperienceData && matchnet::protocol::ItemStateExtension::IsItemLockedByLevel(
                                          item.get(), *ClientData->ExperienceData, lockedLevel);
    // An item without an RP definition has an rp of 0 and hides the block; a level lock hides it
    // whatever the rp.
    const bool visible = !locked && rp > 0.1f;
    if (auto* canvas = views->GetView<ui::ItemRPCanvasView>()) {
        // The fade first: cutting short a running one activates the object by its alpha.
        canvas->SetActive(visible, 0.0f);
        if (auto* object = canvas->gameObject()) object->SetActive(visible);
    }
    // Cut, not rounded: 149.9 becomes 149. A change from 149.2 to 149.9 therefore starts no count.
    const auto target = static_cast<std::int32_t>(std::trunc(rp));
    // Redraws also come from signals that leave the RP as it was. Without this check each of them
    // would turn the driver round and start another run.
    if (target != _TargetRp) {
        auto* count = views->GetView<ui::RpCountView>();
        auto* panel = views->GetView<ui::RPWidgetEquipPanelView>();
        auto* driver = panel ? panel->InterpolatorDriver.get() : nullptr;
        auto* interpolator = panel ? panel->UICountInterpolator.get() : nullptr;
        if (driver && interpolator) {
            // From the number on screen to the new value, alternating the driver's direction.
            const std::int32_t shown = ShownCount(count ? count->Text() : std::string());
            // StartValue belongs to fraction 0 and FinishValue to fraction 1, so the number on
            // screen goes to the end the driver was last sent to. Going from 100 to 150 at target
            // 0 sets start 100, finish 150 and runs to 1. A later change to 130 keeps 150 as the
            // finish, makes 130 the start and runs back to 0. If a run is cut short, the count
            // starts from the number read off the label. Both ends are set before the driver is
            // turned.
            if (driver->TargetFraction() == 0.0f) {
                interpolator->StartValue = shown;
                interpolator->FinishValue = target;
                driver->SetTargetFraction(1.0f);
            } else {
                interpolator->FinishValue = shown;
                interpolator->StartValue = target;
                driver->SetTargetFraction(0.0f);
            }
        }
    }
    // Stored after the check above, which needs the previous target.
    _TargetRp = target;
    // Gets the uncut rp, so the fraction is still there when the difference is rounded.
    ProcessRpDeltaText(GetRpTextViewData(), rp);
}

// The difference is off for an item whose unlock record says locked, and in the upgrade preview
// state. An item without an unlock record counts as unlocked.
RpTextViewData ItemRpWidgetController::GetRpTextViewData() const {
    auto item = Item();
    auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
    if (unlock && !unlock->IsUnlocked) return {false};
    auto state = ItemState();
    // The state is recognised by its run-time type, so types derived from the preview state match
    // too. A null state leaves the text on.
    if (state && std::dynamic_pointer_cast<ui::UpgradePreviewArsenalItemState>(state)) return {false};
    return {true};
}

void ItemRpWidgetController::ProcessRpDeltaText(const RpTextViewData& textData, float rp) {
    auto* delta = ViewsContainer ? ViewsContainer->GetView<ui::StatDeltaView>() : nullptr;
    if (!delta) return;
    if (!textData.IsActive) {
        // Writing an empty text removes the difference of the item shown before; a plain return
        // would leave it standing.
        delta->SetText(std::string());
        return;
    }
    auto compared = DeltaItemObject();
    // Rounding is applied to the finished difference, not to the two sides. With nothing to
    // compare the value is 0 and still goes through the sign formatting.
    const std::int32_t value =
        compared ? DeltaComputeUtil::RoundStat(DeltaComputeUtil::ComputeDelta(rp, 0.0f, RpOf, *compared)) : 0;
    delta->SetText(DeltaComputeUtil::GetSignedDelta(value));
}

namespace {

using shared::ChangeItemCountSharedLogicSignal;
using shared::EquipItemSharedLogicSignal;
using shared::EquipUpgradeSharedLogicSignal;
using shared::UnEquipUpgradeSharedLogicSignal;
using shared::UnlockItemSharedLogicSignal;
using shared::UnlockUpgradeSharedLogicSignal;
using shared::UpgradeItemLevelSharedLogicSignal;
using ui::BackClickSignal;
using ui::ToUnitConstructionSignal;
using ui::UpgradeItemPreviewClickSignal;
using Compared = ItemRpWidgetController::Compared;

// References to the factory's arguments, valid for the length of that call; both factories keep
// the struct as a local.
struct RpInputs {
    const std::shared_ptr<core::Context>& Context;
    const std::shared_ptr<core::SignalBus>& SignalBus;
    const std::shared_ptr<ui::MainMenuUiPanelsService>& StateHandler;
    core::ViewsContainer* View;
    const std::shared_ptr<core::ILocalization>& Localization;
};

// TProcessor selects the class that ItemRpWidgetOver is instantiated with, so members with
// different processors are different types even though the drawing code is shared.
template <class TProcessor, class TState, class... TSignals>
std::unique_ptr<core::SignalListenerController> RpMember(const RpInputs& in, const char* name, bool bodyPart,
                                                         Compared compared) {
    return MakeWidgetMember<ItemWidgetMember<ItemRpWidgetOver<TProcessor>, TState>, TSignals...>(
        name, bodyPart, compared, in.Context, in.SignalBus, in.StateHandler, in.View, in.Localization);
}

// Passing false keeps Item() on the base class's pick. The selection screen and the upgrade
// process share this signal list.
template <class TState>
std::unique_ptr<core::SignalListenerController> WeaponRp(const RpInputs& in, const char* name) {
    return RpMember<WeaponUpgradeProcessor, TState, ui::WeaponClickSignal, EquipItemSharedLogicSignal,
                    BackClickSignal, ChangeItemCountSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                    UpgradeItemPreviewClickSignal, UnlockItemSharedLogicSignal>(in, name, false,
                                                                                Compared::NextLevel);
}

// Passing true makes Item() read PreviewedBodyPartData; the comparison is with the next level, as
// for weapons.
template <class TState>
std::unique_ptr<core::SignalListenerController> BodyPartRp(const RpInputs& in, const char* name) {
    return RpMember<BodyPartUpgradeProcessor, TState, BodyPartClickSignal, BodyPartSlotClickSignal,
                    EquipItemSharedLogicSignal, ToUnitConstructionSignal, ChangeItemCountSharedLogicSignal,
                    UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal,
                    UnlockItemSharedLogicSignal>(in, name, true, Compared::NextLevel);
}

}  // namespace

std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemRpWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* rpView,
    const std::shared_ptr<core::ILocalization>& localization) {
    const RpInputs in{context, signalBus, stateHandler, rpView, localization};
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponRp<ui::WeaponSelectionUIState>(in, "WeaponRPWidgetController"));
    // The item stays the weapon, and the selected upgrade enters through the comparison alone. The
    // equip and unequip signals are listed because fitting or removing an upgrade changes the list
    // that the RP is computed from.
    out.push_back(RpMember<UpgradeBottomProcessor, ui::UpgradeSelectionUIState, EquipItemSharedLogicSignal,
                           battle::movement::UpgradesSlotClickSignal, ui::UpgradeClickSignal,
                           ChangeItemCountSharedLogicSignal, UnlockUpgradeSharedLogicSignal,
                           UnlockItemSharedLogicSignal, ui::UpgradeButtonClickSignal,
                           UnEquipUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal>(
        in, "UpgradeRPWidgetController", false, Compared::SelectedUpgrade));
    // Compared with its next level like the weapon, but wired to three signals, none of them for
    // equipping or levelling.
    out.push_back(
        RpMember<ConsumableBottomProcessor, ui::ConsumableSelectionUIState, ui::ConsumableClickSignal,
                 ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal>(
            in, "ConsumableeRPWidgetController", false, Compared::NextLevel));
    out.push_back(BodyPartRp<ui::UnitConstructionUIState>(in, "BodyPartRPWidgetController"));
    return out;
}

// Built from the weapon and body part templates with the process states, so both screens compute
// and compare RP alike. Upgrades and consumables have no member here.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessRpWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* rpView,
    const std::shared_ptr<core::ILocalization>& localization) {
    const RpInputs in{context, signalBus, stateHandler, rpView, localization};
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponRp<ui::WeaponUpgradeProcessUIState>(in, "WeaponUpgradeProcessRPWidgetController"));
    out.push_back(
        BodyPartRp<ui::BodyPartUpgradeProcessUIState>(in, "BodyPartUpgradeProcessRPWidgetController"));
    return out;
}

}  // namespace fox::menu
