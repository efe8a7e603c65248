/*
 * Fills a grid of stat lines for the item on show in the arsenal and the offer panel.
 * UpdateController hides the rows, finds the stats that the settings list for the item's group,
 * picks a display strategy and has UpdateStatView fill one reused widget per stat. StatsMap
 * supplies the existence test, value function, name key and bar maximum of a stat, while the
 * strategy decides which definitions are the base, which are compared with it, and how the result
 * is coloured. The factory functions at the end bind this controller to upgrade machines, UI
 * states and trigger signals.
 */
#include "menu/arsenal/widgets/StatsController.h"

#include <exception>
#include <utility>

#include "battle/common/signals/SmallViewSignals.h"
#include "core/logging/ConsoleLog.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"
#include "runtime/Format.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/input/BackClickSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/ImageView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/progress/DeltaProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

namespace {

using StatDefinitions = shared::protocol::ItemDefinitionData;
using matchnet::protocol::DefinitionExtensions;
using matchnet::protocol::ItemList;

// Null both when the item carries no wrapped definitions and when the wrapper holds none, so
// callers need just one null check.
std::shared_ptr<StatDefinitions> OwnDefinitionsOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped ? wrapped->Definitions : nullptr;
}

// Serves as the ExistenceCallback of a stat: without the TDef record UpdateController skips the
// stat and its row stays hidden, instead of showing 0.
template <class TDef>
bool StatHas(const StatDefinitions& definitions) {
    return definitions.Get<TDef>() != nullptr;
}

// With byRays the damage of one ray is multiplied by the number of rays, so 10 damage over 8 rays
// shows as 80. Grenades pass false and count as a single ray, as does an item without a shoot
// record.
float DamageStat(const StatDefinitions& definitions, const ItemList* upgrades, bool byRays) {
    auto damage = definitions.Get<shared::ItemDamageDef>();
    if (!damage) return 0.0f;
    auto shoot = byRays ? definitions.Get<shared::ItemShootDef>() : nullptr;
    const float rays = shoot ? static_cast<float>(shoot->NumberOfRays) : 1.0f;
    return DefinitionExtensions::GetDamage(*damage, upgrades) * rays;
}

// Serves two stats, Distance and GrenadeExplosionRange, which differ only in their name key and
// bar maximum.
float DistanceStat(const StatDefinitions& definitions, const ItemList* upgrades) {
    auto damage = definitions.Get<shared::ItemDamageDef>();
    return damage ? DefinitionExtensions::GetDistance(*damage, upgrades) : 0.0f;
}

float FireRateStat(const StatDefinitions& definitions, const ItemList* upgrades) {
    auto shoot = definitions.Get<shared::ItemShootDef>();
    const float rate = shoot ? DefinitionExtensions::GetFireRate(*shoot, upgrades) : 0.0f;
    // No shots a second is no rate, not an infinite one.
    return rate > 0.0f ? 120.0f / rate : 0.0f;
}

// Builds the whole table once for StatsMap::Map. In each entry the existence test and the value
// function look at the same record type; keep them paired, or a row could appear with the 0 that
// the value functions return for a missing record. The order of entries does not affect the
// screen, as the settings decide the order of rows.
StatsMap::MapType BuildStatsMap() {
    using matchnet::StatType;
    using Stat = StatContainer;
    StatsMap::MapType map;
    auto put = [&map](StatType type, float max, const char* key, Stat::ExistenceFunction exists,
                      StatValueFunction value) {
        map.Set(type, std::make_shared<Stat>(max, key, std::move(exists), std::move(value)));
    };
    put(StatType::Damage, StatConstantData::Damage, "MainMenu/Arsenal/Stat/Damage",
        StatHas<shared::ItemDamageDef>,
        [](const StatDefinitions& d, const ItemList* u) { return DamageStat(d, u, true); });
    put(StatType::GrenadeDamage, StatConstantData::GrenadeDamage, "MainMenu/Arsenal/Stat/Damage",
        StatHas<shared::ItemDamageDef>,
        [](const StatDefinitions& d, const ItemList* u) { return DamageStat(d, u, false); });
    put(StatType::Accuracy, StatConstantData::Accuracy, "MainMenu/Arsenal/Stat/Accuracy",
        StatHas<shared::ItemSpreadDef>, [](const StatDefinitions& d, const ItemList*) {
            // A spread of 2 with an aim modifier of 0.5 gives 100 - 10 * 2 * 0.5 = 90, and a
            // product of 10 brings the stat to 0. The upgrades are not consulted, so fitting one
            // leaves this value unchanged.
            auto spread = d.Get<shared::ItemSpreadDef>();
            return spread ? 100.0f - 10.0f * spread->MinimumSpread * spread->AimSpreadMod : 0.0f;
        });
    put(StatType::Distance, StatConstantData::Distance, "MainMenu/Arsenal/Stat/Distance",
        StatHas<shared::ItemDamageDef>, DistanceStat);
    put(StatType::Ammo, StatConstantData::Ammo, "MainMenu/Arsenal/Stat/Ammo", StatHas<shared::ItemShootDef>,
        [](const StatDefinitions& d, const ItemList* u) {
            auto shoot = d.Get<shared::ItemShootDef>();
            return shoot ? static_cast<float>(DefinitionExtensions::GetMaxAmmo(*shoot, u)) : 0.0f;
        });
    put(StatType::FireRate, StatConstantData::FireRate, "MainMenu/Arsenal/Stat/FireRate",
        StatHas<shared::ItemShootDef>, FireRateStat);
    put(StatType::GrenadeExplosionRange, StatConstantData::GrenadeExplosionRange,
        "MainMenu/Arsenal/Stat/GrenadeExplosionRange", StatHas<shared::ItemDamageDef>, DistanceStat);
    put(StatType::SummaryHeal, StatConstantData::SummaryHeal, "MainMenu/Arsenal/Stat/SummaryHeal",
        StatHas<shared::protocol::ItemHealDef>, [](const StatDefinitions& d, const ItemList*) {
            auto heal = d.Get<shared::protocol::ItemHealDef>();
            // Total over the whole effect: 50 at once plus 5 ticks of 10 gives 100.
            return heal ? static_cast<float>(heal->InstaHeal + heal->TickHeal * heal->TickNumber) : 0.0f;
        });
    put(StatType::HP, StatConstantData::Hp, "MainMenu/Arsenal/Stat/HP", StatHas<shared::ItemEquipmentDef>,
        [](const StatDefinitions& d, const ItemList* u) {
            auto equipment = d.Get<shared::ItemEquipmentDef>();
            return equipment ? static_cast<float>(DefinitionExtensions::GetHpExcludeBase(*equipment, u))
                             : 0.0f;
        });
    put(StatType::Armor, StatConstantData::Armor, "MainMenu/Arsenal/Stat/Armor",
        StatHas<shared::ItemEquipmentDef>, [](const StatDefinitions& d, const ItemList* u) {
            auto equipment = d.Get<shared::ItemEquipmentDef>();
            return equipment ? DefinitionExtensions::GetArmor(*equipment, u) : 0.0f;
        });
    return map;
}

// Turns an absent list into a null pointer for the value functions. The pointer refers into the
// optional, so it must not outlive it; UpdateStatView uses it only within the call.
const ItemList* StatUpgradesList(const std::optional<ItemList>& upgrades) {
    return upgrades ? &*upgrades : nullptr;
}

// Magenta marks a row whose colour view is missing or lists too few colours: with a single colour,
// index 0 resolves and index 1 comes out magenta.
engine::Color StatColourAt(const ui::ColorHostView* colours, std::size_t index) {
    if (!colours || colours->Colors().size() <= index) return engine::Color::magenta;
    return ui::PalleteColor::ToColor(colours->Colors()[index]);
}

}  // namespace

// Built on the first call and kept until the program ends. The controllers share the same
// StatContainer objects, so these must be treated as read-only.
const StatsMap::MapType& StatsMap::Map() {
    static const MapType map = BuildStatsMap();
    return map;
}

// For an item with id "Rifle" at level 3 this looks up "Rifle_1" and returns that entry if it is
// present and not null. Level 1, missing level data and a null id go straight to the item's own
// definitions. StatDeltaData chooses this strategy for items that are locked, so they show
// first-level values whatever level they carry.
std::shared_ptr<StatDefinitions> DefaultStatDisplayStrategy::GetBaseItem(
    const shared::protocol::Item& item, const ItemDefinitionsById& definitions) const {
    auto level = item.GetData<shared::protocol::LevelData>();
    auto defId = item.GetData<shared::protocol::DefIdData>();
    if (level && level->Level != 1 && defId && !defId->Id.IsNull()) {
        // A level missing from the definitions shows the item's own.
        if (const auto* first = definitions.TryGetValue(*defId->Id + "_1"); first && *first) return *first;
    }
    return OwnDefinitionsOf(item);
}

std::shared_ptr<StatDefinitions> UpgradedItemDisplayStrategy::GetBaseItem(const shared::protocol::Item& item,
                                                                          const ItemDefinitionsById&) const {
    return OwnDefinitionsOf(item);
}

// The base is the item as it stands now; the derived strategies supply only the other side of the
// comparison.
std::shared_ptr<StatDefinitions> HighlightedDeltaStrategy::GetBaseItem(const shared::protocol::Item& item,
                                                                       const ItemDefinitionsById&) const {
    return OwnDefinitionsOf(item);
}

// The upgrades are the installed ones here, because ItemUpgrades returns something else only for
// FittedUpgrade. Both sides of the delta thus carry the same upgrades and the difference comes
// from the level alone.
std::shared_ptr<DeltaItem> UpgradeProcessDisplayStrategy::GetDeltaItem(
    const shared::protocol::Item& item, const ItemDefinitionsById& definitions,
    const std::optional<ItemList>& upgrades) const {
    return std::make_shared<DeltaItem>(DeltaComputeUtil::GetNextLevelItem(item, definitions), upgrades);
}

// Uses the same definitions as GetBaseItem, so the delta comes only from the upgrade lists: the
// base value is computed with the installed upgrades, this side with the selected one taken into
// account.
std::shared_ptr<DeltaItem> SetsStatDisplayStrategy::GetDeltaItem(
    const shared::protocol::Item& item, const ItemDefinitionsById&,
    const std::optional<ItemList>& upgrades) const {
    return std::make_shared<DeltaItem>(OwnDefinitionsOf(item), upgrades);
}

// Null settings are replaced by a default object, so _ItemStatSettings is never null and later
// code reads it unchecked.
StatsController::StatsController(std::string name, Shown shown, std::shared_ptr<core::Context> context,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<StateHandlerType> stateHandler,
                                 core::IResourceLoaderService* resources, core::ViewsContainer* statsHost,
                                 std::shared_ptr<core::ILocalization> localization,
                                 std::shared_ptr<matchnet::ItemStatSettings> itemStatSettings)
    : ItemWidgetController(std::move(context), std::move(signalBus), std::move(stateHandler), statsHost,
                           std::move(localization)),
      _Name(std::move(name)),
      _Shown(shown),
      _ItemStatSettings(itemStatSettings ? std::move(itemStatSettings)
                                         : std::make_shared<matchnet::ItemStatSettings>()) {
    // An entry may be null if its widget could not be made, which is why the users of _StatWidgets
    // test each one.
    _StatWidgets = MakeHostWidgets<StatView>(ViewsContainer.get(), resources,
                                             core::ResourceAssetsLibrary::StatView, STAT_WIDGET_COUNT);
}

// FittedUpgrade also maps to the previewed item: the upgrade screen shows the item's stats, not
// those of the upgrade being chosen.
std::shared_ptr<shared::protocol::Item> StatsController::Item() const {
    return ShownItemOf(*ClientData, _Shown == Shown::PreviewedBodyPart ? ShownItem::PreviewedBodyPart
                                                                       : ShownItem::PreviewedItem);
}

// Returns the first inventory item whose group has a segment exactly equal to "Char"; a longer
// segment such as "Chars" does not match. Null without an inventory or a match, in which case the
// delta computation receives null character definitions.
std::shared_ptr<shared::protocol::Item> StatsController::CharacterStatItem() const {
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!inventory) return nullptr;
    for (const auto& item : inventory->Items()) {
        if (!item) continue;
        auto group = shared::inventory::GroupDefOf(*item);
        if (!group) continue;
        for (const auto& segment : group->GroupArray())
            if (segment == "Char") return item;
    }
    return nullptr;
}

// The upgrades for the compared side of the delta. For FittedUpgrade the selected upgrade is
// passed along, or null when nothing is selected; the other members get the plain installed list,
// the same one UpdateController uses for the base value.
std::optional<ItemList> StatsController::ItemUpgrades() const {
    if (_Shown != Shown::FittedUpgrade) return InstalledUpgrades();
    return InstalledUpgrades(ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item
                                                             : nullptr);
}

std::shared_ptr<DeltaComputation> StatsController::DeltaCompute() const {
    if (_Shown == Shown::PreviewedBodyPart) return std::make_shared<BodyPartItemDeltaComputation>();
    return std::make_shared<StandardItemDeltaComputation>();
}

// The order of the tests matters. FittedUpgrade wins before the machine is even asked, then an
// upgrade state of the machine, and only then the item's own data. An unlocked item at level 3
// gives Upgraded, while a locked one at level 3 or an unlocked one at level 1 gives Default. The
// menu:: prefix is needed because this method's name hides the type inside the class.
StatDeltaData StatsController::StatDeltaData() const {
    if (_Shown == Shown::FittedUpgrade) return menu::StatDeltaData(StatState::Sets);
    // The state may be null; both casts then yield null and the choice falls through to the item's
    // unlock and level data.
    auto state = ItemState();
    if (std::dynamic_pointer_cast<ui::UpgradeArsenalItemState>(state) ||
        std::dynamic_pointer_cast<ui::AnyArsenalItemState>(state))
        return menu::StatDeltaData(StatState::UpgradeProcess);
    auto item = Item();
    auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
    auto level = item ? item->GetData<shared::protocol::LevelData>() : nullptr;
    if (unlock && unlock->IsUnlocked && level && level->Level != 1)
        return menu::StatDeltaData(StatState::Upgraded);
    return menu::StatDeltaData(StatState::Default);
}

// GroupStart is a prefix: "Weapon" matches a group named "WeaponRifle". Nothing removes
// duplicates, so a stat listed by two matching containers takes two rows, and a type absent from
// StatsMap is dropped.
std::vector<std::shared_ptr<StatContainer>> StatsController::GetStatsForGroup(
    const std::string& group) const {
    std::vector<std::shared_ptr<StatContainer>> stats;
    for (const auto& container : _ItemStatSettings->ItemStats) {
        if (!group.starts_with(container.GroupStart)) continue;
        for (const auto type : container.Stats)
            if (const auto& stat = StatsMap::Map().Get(type)) stats.push_back(stat);
    }
    return stats;
}

// Hiding every row first means that an early return, or a stat skipped below, cannot leave a line
// from the previously shown item on screen.
void StatsController::UpdateController() {
    for (const auto& widget : _StatWidgets)
        if (widget) widget->gameObject()->SetActive(false);
    auto item = Item();
    auto definitions = item ? OwnDefinitionsOf(*item) : nullptr;
    // The rows are already hidden at this point, but the host object keeps whatever active state
    // it had.
    if (!definitions) return;
    auto character = CharacterStatItem();
    auto characterDefinitions = character ? OwnDefinitionsOf(*character) : nullptr;
    const auto stats =
        GetStatsForGroup(shared::inventory::GroupOf(definitions->Get<shared::ItemGroupDef>().get()));
    // Points at one of the controller's own strategy members. They hold no state, so one instance
    // serves all rows and updates.
    const IStatDisplayable* strategy = &_Default;
    switch (StatDeltaData().StatState) {
        case StatState::UpgradeProcess: strategy = &_UpgradeProcess; break;
        case StatState::Upgraded: strategy = &_Upgraded; break;
        case StatState::Sets: strategy = &_Sets; break;
        case StatState::Default: break;
    }
    // Depends on the stats listed for the group, not on those the item really has, so the host can
    // be active while some rows stay hidden.
    if (auto* host = ViewsContainer.get()) host->gameObject()->SetActive(!stats.empty());
    ConfigurateGridLayout(stats);
    // Two lists on purpose: itemUpgrades goes to the compared side and installed to the base
    // value. On the upgrade screen the gap between them is the delta. They are fetched once here
    // and shared by all rows.
    const auto itemUpgrades = ItemUpgrades();
    const auto installed = InstalledUpgrades();
    const auto byId = ClientDefinitionsById(*ClientData);
    bool warned = false;
    // The index i addresses both the stat and its widget, so rows are not compacted: if the second
    // of three stats does not exist for the item, widgets 0 and 2 are filled and widget 1 stays
    // hidden.
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (!stats[i]->ExistenceCallback(*definitions)) continue;
        StatView* widget = i < _StatWidgets.size() ? _StatWidgets[i].get() : nullptr;
        if (!widget) {
            // More stats than widgets (the settings list too many, or a widget failed): the rest wait.
            if (!warned)
                core::ConsoleLog::LogWarning(rt::Format("{0}: no stat widget at position {1} for {2}", _Name,
                                                        i, shared::inventory::DefIdOf(*item)));
            // One warning per update is enough: with five widgets and seven existing stats,
            // position 5 is logged and position 6 is skipped silently.
            warned = true;
            continue;
        }
        UpdateStatView(*widget, stats[i], *strategy, characterDefinitions, itemUpgrades, installed, byId);
    }
}

// Requires a non-null Item(), which is dereferenced without a test; UpdateController checks it
// before the loop. Each view of the widget is optional, and a missing one just leaves its part of
// the row out.
void StatsController::UpdateStatView(StatView& widget, const std::shared_ptr<StatContainer>& statContainer,
                                     const IStatDisplayable& strategy,
                                     const std::shared_ptr<StatDefinitions>& characterDefinitions,
                                     const std::optional<ItemList>& itemUpgrades,
                                     const std::optional<ItemList>& installed,
                                     const ItemDefinitionsById& definitions) {
    const StatContainer& stat = *statContainer;
    auto item = Item();
    auto base = strategy.GetBaseItem(*item, definitions);
    auto deltaItem = strategy.GetDeltaItem(*item, definitions, itemUpgrades);
    // Rounded once, so the bar, the number and the delta all start from the same integer. A null
    // base counts as 0.
    const std::int32_t value =
        base ? DeltaComputeUtil::RoundStat(stat.ValueCallback(*base, StatUpgradesList(installed))) : 0;
    // Progress is a fraction of the stat's maximum: a damage of 250 against 500 gives 0.5. It is
    // not clamped here, so a value above the maximum yields more than 1.
    if (auto* line = widget.GetView<ui::SimpleProgressLine>())
        line->set_Progress({static_cast<float>(value) / stat.MaxValue, _ItemStatSettings->ProgressDuration});
    DeltaComputationData data;
    data.ItemStatValue = value;
    data.DeltaItem = deltaItem;
    data.StatContainer = statContainer;
    data.CharStatValue = 0;
    data.CharStatDefinitionData = characterDefinitions;
    data.BaseItem = base;
    // Runs for the plain strategies too, and those return no delta item, so ComputeDelta must cope
    // with a null DeltaItem.
    const std::int32_t delta = DeltaCompute()->ComputeDelta(data);
    ProcessStatsDeltaViews(widget, stat, delta, strategy.ShowDeltaText());
    if (auto* name = widget.GetView<ui::StatNameView>()) name->set_Text(Text(stat.LocalizationKey));
    if (auto* count = widget.GetView<ui::StatCountView>()) {
        count->set_Text(std::to_string(strategy.GetTextStatValue(value, delta)));
        // Colour 0 is the normal one and colour 1 the highlight. Only the delta strategies pick
        // the highlight, and only from a delta of 1 up; zero and losses keep the normal colour.
        const auto* colours = widget.GetView<ui::StatTextColorView>();
        count->set_Color(strategy.GetTextColor(StatColourAt(colours, 0), StatColourAt(colours, 1), delta));
    }
    if (auto* image = widget.GetView<ui::ImageView>(); image && image->Image()) {
        const auto* colours = widget.GetView<ui::StatLineColorView>();
        image->Image()->set_color(
            strategy.GetLineColor(StatColourAt(colours, 0), StatColourAt(colours, 1), delta));
    }
    // Undoes the hiding done at the start of UpdateController, and comes last so that the row
    // appears with its new content already set.
    widget.gameObject()->SetActive(true);
}

void StatsController::ProcessStatsDeltaViews(StatView& widget, const StatContainer& stat, std::int32_t delta,
                                             bool showDeltaText) {
    // The text is cleared rather than skipped when deltas are off, because the widget is reused
    // and would otherwise keep the delta of an earlier item.
    if (auto* text = widget.GetView<ui::StatDeltaView>())
        text->SetText(showDeltaText ? DeltaComputeUtil::GetSignedDelta(delta) : std::string());
    // Set whether or not the text is shown. It has the same scale as the value bar, so a delta of
    // 50 on a maximum of 500 is 0.1, and a loss gives a negative progress.
    if (auto* line = widget.GetView<ui::DeltaProgressLine>())
        line->set_Progress({static_cast<float>(delta) / stat.MaxValue, _ItemStatSettings->ProgressDuration});
}

// Without a localization service the key itself is shown.
std::string StatsController::Text(const std::string& key) const {
    return Localization ? Localization->Get(key) : key;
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
using StatsShown = StatsController::Shown;

// TProcessor selects the machine that ItemState reads; TStates are the UI states handed to
// ItemWidgetMember.
template <class TProcessor, class... TStates>
using StatsMember = ItemWidgetMember<StatsOver<TProcessor>, TStates...>;

// The arguments follow the parameter order of the StatsController constructor, to which StatsOver
// forwards what it receives. Change both together.
template <class TMember, class... TSignals>
std::unique_ptr<core::SignalListenerController> StatsOf(const StatsInputs& in, const char* name,
                                                        StatsShown shown) {
    return MakeWidgetMember<TMember, TSignals...>(name, shown, in.Context, in.SignalBus, in.StateHandler,
                                                  in.Resources, in.StatsHost, in.Localization,
                                                  in.ItemStatSettings);
}

// Keeps the trigger signals of the weapon members in one place; the callers differ only in UI
// states and name.
template <class... TStates>
std::unique_ptr<core::SignalListenerController> WeaponStats(const StatsInputs& in, const char* name) {
    return StatsOf<StatsMember<WeaponUpgradeProcessor, TStates...>, ui::WeaponClickSignal,
                   EquipItemSharedLogicSignal, BackClickSignal, ChangeItemCountSharedLogicSignal,
                   UnlockItemSharedLogicSignal, UpgradeItemLevelSharedLogicSignal,
                   UpgradeItemPreviewClickSignal>(in, name, StatsShown::PreviewedItem);
}

// PreviewedBodyPart does more than choose the item: it also switches DeltaCompute to the body part
// computation.
template <class... TStates>
std::unique_ptr<core::SignalListenerController> BodyPartStats(const StatsInputs& in, const char* name) {
    return StatsOf<StatsMember<BodyPartUpgradeProcessor, TStates...>, BackClickSignal, BodyPartClickSignal,
                   BodyPartSlotClickSignal, EquipItemSharedLogicSignal, ToUnitConstructionSignal,
                   ChangeItemCountSharedLogicSignal, UnlockItemSharedLogicSignal,
                   UpgradeItemLevelSharedLogicSignal, UpgradeItemPreviewClickSignal>(
        in, name, StatsShown::PreviewedBodyPart);
}

}  // namespace

// The caller owns the returned controllers. StatsInputs holds references, so the objects behind it
// must live at least until the call returns.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeStatsControllers(const StatsInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponStats<ui::WeaponSelectionUIState, ui::WeaponUpgradeProcessUIState>(
        in, "WeaponStatsController"));
    out.push_back(BodyPartStats<ui::UnitConstructionUIState, ui::BodyPartUpgradeProcessUIState>(
        in, "BodyPartStatsController"));
    // The only member with FittedUpgrade, hence the only one that uses the Sets strategy. Its
    // strategy never depends on the state of UpgradeBottomProcessor's machine, since StatDeltaData
    // returns before reading it.
    out.push_back(
        StatsOf<StatsMember<UpgradeBottomProcessor, ui::UpgradeSelectionUIState>, EquipItemSharedLogicSignal,
                battle::movement::UpgradesSlotClickSignal, ui::UpgradeClickSignal,
                ui::UpgradeButtonClickSignal, ChangeItemCountSharedLogicSignal,
                UnEquipUpgradeSharedLogicSignal, EquipUpgradeSharedLogicSignal>(in, "UpgradeStatsController",
                                                                                StatsShown::FittedUpgrade));
    out.push_back(StatsOf<StatsMember<ConsumableBottomProcessor, ui::ConsumableSelectionUIState>,
                          ui::ConsumableClickSignal, EquipItemSharedLogicSignal>(
        in, "ConsumableStatsController", StatsShown::PreviewedItem));
    return out;
}

// No signals are passed, so the panel must ask for updates itself. With no machine state,
// StatDeltaData ends in Upgraded or Default, and offers show plain values without delta text. The
// two members share one type and differ only in name and shown item.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeOfferStatsControllers(
    const StatsInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(StatsOf<StatsMember<OfferStatsProcess, ui::OfferState>>(in, "OfferStatsController",
                                                                          StatsShown::PreviewedItem));
    out.push_back(StatsOf<StatsMember<OfferStatsProcess, ui::OfferState>>(in, "OfferBodyPartStatsController",
                                                                          StatsShown::PreviewedBodyPart));
    return out;
}

// Uses the same helpers as MakeStatsControllers, but binds each member to its upgrade process
// state alone, without the selection or construction screen.
std::vector<std::unique_ptr<core::SignalListenerController>> MakeUpgradeProcessStatsControllers(
    const StatsInputs& in) {
    std::vector<std::unique_ptr<core::SignalListenerController>> out;
    out.push_back(WeaponStats<ui::WeaponUpgradeProcessUIState>(in, "WeaponUpgradeProcessStatsController"));
    out.push_back(
        BodyPartStats<ui::BodyPartUpgradeProcessUIState>(in, "BodyPartUpgradeProcessStatsController"));
    return out;
}

}  // namespace fox::menu
