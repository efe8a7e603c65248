/*
 * Fills an item card's ability widgets and builds the controllers that do so for each menu state.
 * On an update the controller finds its item, reads the item's ability names, matches them to
 * ability definitions and writes text, colour and icon into the widget at the same position. The
 * factory functions at the end combine a menu state, a choice of shown item and a list of trigger
 * signals into one controller each. They all share the inputs passed in AbilitiesInputs.
 */
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/records/ItemAbilityDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/palette/PalleteColor.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

AbilitiesArsenalController::AbilitiesArsenalController(
    std::string name, Shown shown, std::shared_ptr<core::Context> context,
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<StateHandlerType> stateHandler,
    core::IResourceLoaderService* resources, core::ViewsContainer* abilitiesHost,
    std::shared_ptr<core::ILocalization> localization,
    std::vector<std::shared_ptr<shared::AbilityDef>> abilityDefs)
    : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), abilitiesHost,
                           std::move(localization)),
      _Name(std::move(name)),
      _Shown(shown),
      _AbilityDefs(std::move(abilityDefs)) {
    // Made once, up to ABILITY_WIDGET_COUNT; updates only fill, show and hide them. The code below
    // allows for a short list and for null entries.
    _AbilityWidgets = MakeHostWidgets<ui::SkillWidgetView>(
        ViewsContainer.get(), resources, core::ResourceAssetsLibrary::AbilityView, ABILITY_WIDGET_COUNT);
}

// Looked up again on each call, so the card follows the client's current choice instead of an item
// remembered earlier.
std::shared_ptr<shared::protocol::Item> AbilitiesArsenalController::Item() const {
    return ShownItemOf(*ClientData, _Shown);
}

// Puts the item's arguments into the ability's localized text: a text "Heals {0} in {1} s" with
// arguments "20" and "5" reads "Heals 20 in 5 s".
std::string AbilitiesArsenalController::Description(const shared::protocol::Item& item,
                                                    const shared::AbilityDef& ability,
                                                    const std::vector<std::string>& arguments) const {
    const std::string key = ability.LocalizationKey.ValueOr(std::string());
    // Without a localization service the key itself serves as the text.
    std::string format = Localization ? Localization->Get(key) : key;
    std::vector<rt::FormatArg> args(arguments.begin(), arguments.end());
    try {
        return rt::FormatList(rt::Culture::Invariant(), format, args);
    } catch (const std::exception& error) {
        // A text that does not fit its arguments still reads better than nothing.
        core::ConsoleLog::LogError(rt::Format("Cant format ability {0} of {1}: {2}", key,
                                              shared::inventory::DefIdOf(item), error.what()));
        return format;
    }
}

// Redraws the whole row from the current item. An item that is missing, or has no ability
// definition, leaves the row hidden.
void AbilitiesArsenalController::UpdateController() {
    // Hiding comes first, so that the early returns and skipped abilities below cannot leave a
    // widget showing the previous item.
    for (const auto& widget : _AbilityWidgets)
        if (widget) widget->gameObject()->SetActive(false);
    auto item = Item();
    if (!item) return;
    auto abilities = shared::inventory::DefinitionOf<shared::ItemAbilityDef>(*item);
    if (!abilities) return;
    // Limits the missing-widget warning to one per update, however many abilities lack a widget.
    bool warned = false;
    // The index j ties together the ability, its arguments and its widget. If the second of three
    // names is unknown, widgets 0 and 2 are shown and 1 stays hidden; nothing moves up.
    for (std::size_t j = 0; j < abilities->Abilities.size(); ++j) {
        const std::string& name = abilities->Abilities[j];
        std::shared_ptr<shared::AbilityDef> ability;
        for (const auto& def : _AbilityDefs)
            if (def && def->Ability.ValueOr(std::string()) == name) {
                // The first definition with the name wins, and later duplicates are not looked at.
                ability = def;
                break;
            }
        if (!ability) {
            core::ConsoleLog::LogError("don't have ability " + name);
            continue;
        }
        // Null both for a position past the last widget and for a widget that no longer exists.
        ui::SkillWidgetView* widget = j < _AbilityWidgets.size() ? _AbilityWidgets[j].get() : nullptr;
        if (!widget) {
            // More abilities than widgets (the item lists too many, or a widget failed): the rest wait.
            if (!warned)
                core::ConsoleLog::LogWarning(rt::Format("{0}: no ability widget at position {1} for {2}",
                                                        _Name, j, shared::inventory::DefIdOf(*item)));
            warned = true;
            // The loop goes on instead of stopping, because a later position may still have a
            // widget and a later unknown name should still be logged.
            continue;
        }
        if (auto* canvas = widget->GetView<ui::SkillCanvasGroup>()) canvas->SetActive(true, 0.0f);
        std::vector<std::string> arguments;
        // The argument lists can be fewer than the abilities, and an entry or its array can be
        // null; each case gives an empty argument list. A null argument becomes an empty string,
        // so those after it keep their placeholder numbers.
        if (j < abilities->Arguments.size() && abilities->Arguments[j] &&
            !abilities->Arguments[j]->Array.IsNull())
            for (const auto& argument : *abilities->Arguments[j]->Array)
                arguments.push_back(argument.ValueOr(std::string()));
        // Every view in the widget is optional: a template without one simply does not show that
        // part.
        if (auto* description = widget->GetView<ui::SkillDescriptionView>())
            description->set_Text(Description(*item, *ability, arguments));
        // The palette colour's name is the view's prefix followed by the rarity number, so a
        // prefix "Rarity" and rarity 3 ask for "Rarity3".
        if (auto* rarity = widget->GetView<ui::ItemRarityGraphicsView>(); rarity && rarity->Graphic())
            rarity->Graphic()->set_color(
                ui::PalleteColor(rt::Format("{0}{1}", rarity->PalletColorPrefix(), ability->Rarity))
                    .ToColor());
        if (auto* icon = widget->GetView<ui::IconImageView>(); icon && icon->Image())
            icon->Image()->set_sprite(ui::ViewExtensions::LoadIcon(ability->IconPath.ValueOr(std::string())));
        // Activated last, once text, colour and icon have been set.
        widget->gameObject()->SetActive(true);
    }
}

namespace {

using shared::ChangeItemCountSharedLogicSignal;
using shared::EquipItemSharedLogicSignal;
using shared::EquipUpgradeSharedLogicSignal;
using shared::UnEquipUpgradeSharedLogicSignal;
using shared::UnlockItemSharedLogicSignal;
using shared::UpgradeItemLevelSharedLogicSignal;
using ui::BackClickSignal;
using ui::ToUnitConstructionSignal;
using ui::UpgradeItemPreviewClickSignal;
using Shown = AbilitiesArsenalController::Shown;

// Builds one controller for the state TState with TSignals as its triggers. The values after the
// signal list must stay in the order of the AbilitiesArsenalController constructor's parameters.
template <class TState, class... TSignals>
std::unique_ptr<core::SignalListenerController> AbilitiesMember(const AbilitiesInputs& in, const char* name,
                                                                Shown shown) {
    return MakeWidgetMember<ItemWidgetMember<AbilitiesArsenalController, TState>, TSignals...>(
        name, shown, in.Context, in.SignalBus, in.StateHandler, in.Resources, in.AbilitiesHost,
        in.Localization, in.AbilityDefs);
}

// Keeps one trigger list for the weapon card in both the selection and the upgrade process state,
// so a signal added here reaches both.
template <class TState>
std::unique_ptr<core::SignalListenerController> WeaponAbilities(const AbilitiesInputs& in, const char* name) {
    return AbilitiesMember<TState, ui::WeaponClickSignal, EquipItemSharedLogicSignal, BackClickSignal,
                           ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal,
                           UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal>(
        in, name, Shown::PreviewedItem);
}

// The body part counterpart, also used for two states. It listens for the slot click and the move
// to unit construction, where the weapon list has the back click.
template <class TState>
std::unique_ptr<core::SignalListenerController> BodyPartAbilities(const AbilitiesInputs& in,
                                                                  const char* name) {
    return AbilitiesMember<TState, BodyPartClickSignal, BodyPartSlotClickSignal, EquipItemSharedLogicSignal,
                           ToUnitConstructionSignal, ChangeItemCountSharedLogicSignal,
                           UnlockItemSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                           UpgradeItemPreviewClickSignal>(in, name, Shown::PreviewedBodyPart);
}

}  // namespace

// The order of the push_back calls is the roster order that the header promises. Ownership of the
// controllers passes to the caller.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeAbilitiesArsenalControllers(
    const AbilitiesInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponAbilities<ui::WeaponSelectionUIState>(in, "WeaponAbilitiesArsenalController"));
    out.push_back(BodyPartAbilities<ui::UnitConstructionUIState>(in, "BodyPartAbilitiesArsenalController"));
    // Written out here because only one state uses this list. It alone includes the signals for
    // equipping and unequipping an upgrade.
    out.push_back(AbilitiesMember<ui::UpgradeSelectionUIState, EquipItemSharedLogicSignal,
                                  battle::movement::UpgradesSlotClickSignal, ui::UpgradeClickSignal,
                                  ui::UpgradeButtonClickSignal, ChangeItemCountSharedLogicSignal,
                                  UnEquipUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal>(
        in, "UpgradeAbilitiesArsenalController", Shown::SelectedUpgrade));
    // The shortest list with triggers: a consumable's card is tied to its click and to equipping,
    // not to changes of count or level.
    out.push_back(AbilitiesMember<ui::ConsumableSelectionUIState, ui::ConsumableClickSignal,
                                  EquipItemSharedLogicSignal>(in, "ConsumableAbilitiesArsenalController",
                                                              Shown::PreviewedItem));
    return out;
}

// Both members belong to the same state and have an empty signal list; they differ only in name
// and in which item they show.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeOfferAbilityControllers(
    const AbilitiesInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(AbilitiesMember<ui::OfferState>(in, "OfferAbilityController", Shown::PreviewedItem));
    out.push_back(
        AbilitiesMember<ui::OfferState>(in, "OfferBodyAbilityController", Shown::PreviewedBodyPart));
    return out;
}

// Reuses the weapon and body part helpers with the upgrade process states, so these cards react to
// the same signals as the selection cards.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessAbilitiesArsenalControllers(
    const AbilitiesInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponAbilities<ui::WeaponUpgradeProcessUIState>(
        in, "WeaponUpgradeProcessAbilitiesArsenalController"));
    out.push_back(BodyPartAbilities<ui::BodyPartUpgradeProcessUIState>(
        in, "BodyPartUpgradeProcessAbilitiesArsenalController"));
    return out;
}

}  // namespace fox::menu
