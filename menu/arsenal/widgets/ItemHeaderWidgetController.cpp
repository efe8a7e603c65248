/*
 * Draws the top of the item card and builds its controllers for the selection screens and the
 * upgrade process. One class serves all families: a Shown value decides which item is drawn and
 * how the equipped mark is judged. A redraw resolves the item, reads its definition records and
 * fills those views that the container holds. The weapon and body part headers take their signal
 * lists from shared templates, so they are wired alike on both kinds of screen.
 */
#include "menu/arsenal/widgets/ItemHeaderWidgetController.h"

#include <exception>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/logging/ConsoleLog.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/screen/RarityMap.h"
#include "menu/arsenal/widgets/ItemGroupMap.h"
#include "runtime/Format.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// PreviewedItem leaves the switch and takes the base class's pick. The other two give null when
// their record is absent, which UpdateController logs.
std::shared_ptr<shared::protocol::Item> ItemHeaderWidgetController::Item() const {
    switch (_Shown) {
        case Shown::PreviewedBodyPart:
            return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
        case Shown::SelectedUpgrade:
            return ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
        case Shown::PreviewedItem: break;
    }
    return ItemWidgetController::Item();
}

// For SelectedUpgrade the base Item() is called by its qualified name: the virtual one would
// return the upgrade, while the record wanted is that of the item the upgrade goes into.
std::shared_ptr<shared::protocol::ItemEquip> ItemHeaderWidgetController::ItemEquip() const {
    if (_Shown != Shown::SelectedUpgrade) return ItemWidgetController::ItemEquip();
    return SelectedSetItemEquip(*ClientData, ItemWidgetController::Item().get());
}

// In the upgrade case both calls reach the overrides above, pairing the weapon's equip record with
// the selected upgrade. Either pointer may be null when passed on.
bool ItemHeaderWidgetController::IsItemEquipped() const {
    if (_Shown != Shown::SelectedUpgrade) return ItemWidgetController::IsItemEquipped();
    return IsUpgradeInstalled(ItemEquip().get(), Item().get());
}

// Without a localization service the key itself is shown, so a label still gets a text.
std::string ItemHeaderWidgetController::Text(const std::string& key) const {
    return Localization ? Localization->Get(key) : key;
}

// The parts are refreshed one after another, and a view the container lacks is skipped without
// stopping the rest. An exception ends the redraw where it was thrown: parts already drawn show
// the new item, later ones keep their former content.
void ItemHeaderWidgetController::UpdateController() {
    auto item = Item();
    if (!item) {
        core::ConsoleLog::LogError("Item is not selected for " + _Name);
        return;
    }
    auto* views = ViewsContainer.get();
    if (!views) return;
    try {
        using shared::inventory::DefinitionOf;
        // An item without a visual name definition clears the label, so the previous item's name
        // does not stay on screen.
        if (auto* name = views->GetView<ui::ItemStandardNameView>()) {
            auto visual = DefinitionOf<shared::ItemVisualNameDef>(*item);
            name->set_Text(visual ? visual->Name.ValueOr(std::string()) : std::string());
        }
        // The last entry of the group path serves twice, for the label and for the icon. A path
        // ending in "AR" gives the text of "AR" here and the icon "Group/AR" further down. Without
        // a path the code is empty and the label falls back to "NA".
        auto group = DefinitionOf<shared::ItemGroupDef>(*item);
        const std::string code =
            group && !group->GroupArray().empty() ? group->GroupArray().back() : std::string();
        if (auto* groupName = views->GetView<ui::ItemGroupNameView>())
            groupName->set_Text(Text(ItemGroupMap::GetText(code)));
        auto rarity = DefinitionOf<shared::ItemRarityDef>(*item);
        // Called with or without a rarity definition, passing null in the latter case; the rarity
        // word below needs the record itself.
        ui::ViewExtensions::ProcessRarity(views, rarity.get());
        if (auto* rarityText = views->GetView<ui::ItemRarityTextView>(); rarityText && rarity)
            rarityText->set_Text(Text(RarityMap::GetText(rarity->Rarity)));
        // An item that can't go beyond level 1 has no level to show: MaxLevel 1 hides the level
        // block, MaxLevel 2 shows it. A missing definition hides it too.
        auto maxLevel = DefinitionOf<shared::ItemMaxLevelDef>(*item);
        const bool levelled = maxLevel && maxLevel->MaxLevel > 1;
        if (auto* canvas = views->GetView<ui::ItemLevelCanvasView>()) {
            // The object's own flag is set after the fade call, so it has the last word: a block
            // to be hidden goes at once instead of waiting for the fade.
            canvas->SetActive(levelled, ui::ViewExtensions::kFadeDuration);
            if (auto* object = canvas->gameObject()) object->SetActive(levelled);
        }
        // Skipped while the block is hidden. A levelled item without LevelData reads as level 0.
        if (auto* number = views->GetView<ui::ItemLevelNumberView>(); number && levelled) {
            auto level = item->GetData<shared::protocol::LevelData>();
            number->set_Text(std::to_string(level ? level->Level : 0));
        }
        // The call is virtual: for an upgrade the mark means fitted to the weapon, for the other
        // items it means what the base class decides.
        if (auto* mark = views->GetView<ui::ItemIsEquippedImageView>(); mark && mark->gameObject())
            mark->gameObject()->SetActive(IsItemEquipped());
        if (auto* icon = views->GetView<ui::ItemGroupImageView>(); icon && icon->Image())
            icon->Image()->set_sprite(ui::ViewExtensions::LoadIcon("Group/" + code));
    } catch (const std::exception& error) {
        // The exception is logged and goes no further, so the caller carries on after a failed
        // redraw. The object's name tells which header was being drawn.
        const auto* object = views->gameObject();
        core::ConsoleLog::LogError(rt::Format("Cant update Header /{0}/ because of: {1}",
                                              object ? object->name() : std::string(),
                                              std::string(error.what())));
    }
}

namespace {

using shared::ChangeItemCountSharedLogicSignal;
using shared::EquipItemSharedLogicSignal;
using shared::UnlockItemSharedLogicSignal;
using shared::UpgradeItemLevelSharedLogicSignal;
using ui::BackClickSignal;
using ui::ItemStateChangedSignal;
using ui::ToUnitConstructionSignal;
using ui::UpgradeItemPreviewClickSignal;
using Shown = ItemHeaderWidgetController::Shown;

// Holds references to the factory's arguments, so an instance must not outlive that call. Both
// factories keep it as a local and use it up while building.
struct HeaderInputs {
    const std::shared_ptr<core::Context>& Context;
    const std::shared_ptr<core::SignalBus>& SignalBus;
    const std::shared_ptr<ui::MainMenuUiPanelsService>& StateHandler;
    core::ViewsContainer* View;
    const std::shared_ptr<core::ILocalization>& Localization;
};

// Name and Shown come first and the shared inputs after them, matching the constructor of
// ItemHeaderWidgetController.
template <class TState, class... TSignals>
std::unique_ptr<core::SignalListenerController> HeaderMember(const HeaderInputs& in, const char* name,
                                                             Shown shown) {
    return MakeWidgetMember<ItemWidgetMember<ItemHeaderWidgetController, TState>, TSignals...>(
        name, shown, in.Context, in.SignalBus, in.StateHandler, in.View, in.Localization);
}

// Used for the selection screen and for the upgrade process, so a signal added here reaches both
// weapon headers.
template <class TState>
std::unique_ptr<core::SignalListenerController> WeaponHeader(const HeaderInputs& in, const char* name) {
    return HeaderMember<TState, ui::WeaponClickSignal, EquipItemSharedLogicSignal, BackClickSignal,
                        ChangeItemCountSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                        UpgradeItemPreviewClickSignal, UnlockItemSharedLogicSignal>(in, name,
                                                                                    Shown::PreviewedItem);
}

// Differs from the weapon list beyond the click signals: it takes ItemStateChangedSignal, and
// leaves out BackClickSignal and ChangeItemCountSharedLogicSignal.
template <class TState>
std::unique_ptr<core::SignalListenerController> BodyPartHeader(const HeaderInputs& in, const char* name) {
    return HeaderMember<TState, BodyPartClickSignal, BodyPartSlotClickSignal, ToUnitConstructionSignal,
                        EquipItemSharedLogicSignal, UnlockItemSharedLogicSignal,
                        UpgradeItemPreviewClickSignal, UpgradeItemLevelSharedLogicSignal,
                        ItemStateChangedSignal>(in, name, Shown::PreviewedBodyPart);
}

}  // namespace

std::vector<std::unique_ptr<core::SignalListenerController>> MakeItemHeaderWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* headerView,
    const std::shared_ptr<core::ILocalization>& localization) {
    // Every member built below gets the same header view; the state type and the Shown value set
    // them apart.
    const HeaderInputs in{context, signalBus, stateHandler, headerView, localization};
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponHeader<ui::WeaponSelectionUIState>(in, "WeaponHeaderWidgetController"));
    // The upgrade and consumable headers are each built for one screen, so their signal lists
    // stand here instead of in a shared template.
    out.push_back(HeaderMember<ui::UpgradeSelectionUIState, EquipItemSharedLogicSignal,
                               battle::movement::UpgradesSlotClickSignal, ui::UpgradeClickSignal,
                               UnlockItemSharedLogicSignal>(in, "UpgradeHeaderWidgetController",
                                                            Shown::SelectedUpgrade));
    out.push_back(HeaderMember<ui::ConsumableSelectionUIState, ui::ConsumableClickSignal,
                               EquipItemSharedLogicSignal, UnlockItemSharedLogicSignal>(
        in, "ConsumableHeaderWidgetController", Shown::PreviewedItem));
    out.push_back(BodyPartHeader<ui::UnitConstructionUIState>(in, "BodyPartHeaderWidgetController"));
    return out;
}

// Reuses the weapon and body part templates with the process states. Upgrades and consumables get
// no member here.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessHeaderWidgetControllers(
    const std::shared_ptr<core::Context>& context, const std::shared_ptr<core::SignalBus>& signalBus,
    const std::shared_ptr<ui::MainMenuUiPanelsService>& stateHandler, core::ViewsContainer* headerView,
    const std::shared_ptr<core::ILocalization>& localization) {
    const HeaderInputs in{context, signalBus, stateHandler, headerView, localization};
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(
        WeaponHeader<ui::WeaponUpgradeProcessUIState>(in, "WeaponUpgradeProcessHeaderWidgetController"));
    out.push_back(BodyPartHeader<ui::BodyPartUpgradeProcessUIState>(
        in, "BodyPartUpgradeProcessHeaderWidgetController"));
    return out;
}

}  // namespace fox::menu
