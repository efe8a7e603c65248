/*
 * Builds the arsenal menu's signal listeners from one static table. MakeArsenalListeners walks the
 * rows from top to bottom, lets each row's maker build its family from the shared inputs, checks
 * the number made against the row's positions, and moves the results into a single list, so table
 * order becomes list order. The small helpers above the table look up panels and views and pack
 * the inputs that several families take. The makers capture nothing, so one table serves calls
 * with different inputs.
 */
#include "menu/arsenal/context/ArsenalRoster.h"

#include <stdexcept>
#include <utility>

#include "menu/arsenal/controllers/CharStatsUIController.h"
#include "menu/arsenal/controllers/EquipmentSelectionListener.h"
#include "menu/arsenal/controllers/EquipmentStateDataControllers.h"
#include "menu/arsenal/controllers/ItemPanelControllers.h"
#include "menu/arsenal/controllers/MainMenuCameraPositionController.h"
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"
#include "menu/arsenal/widgets/ItemButtonViewControllers.h"
#include "menu/arsenal/widgets/ItemCardsWidgetController.h"
#include "menu/arsenal/widgets/ItemHeaderWidgetController.h"
#include "menu/arsenal/widgets/ItemRpWidgetController.h"
#include "menu/arsenal/widgets/ItemSlotsController.h"
#include "menu/arsenal/widgets/RouletteScrollController.h"
#include "menu/arsenal/widgets/StatsController.h"
#include "runtime/Format.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/WidgetViews.h"

namespace fox::menu {

namespace {

// The panels service is used here without a null check, so UiService must be set before the roster
// is made. The panel itself may come back null, and the callers pass that on or test for it.
ui::ArsenalPanel* RosterArsenalPanel(const ArsenalRosterInputs& in) {
    return in.UiService->GetPanel<ui::ArsenalPanel>();
}

ui::ItemPanel* RosterItemPanel(const ArsenalRosterInputs& in) {
    return in.UiService->GetPanel<ui::ItemPanel>();
}

// Finds one view of the item panel by type. Without a panel the result is null instead of a crash,
// so a row is still made and still fills its positions; its controllers then receive a null view.
template <class TView>
TView* RosterItemPanelView(const ArsenalRosterInputs& in) {
    auto* panel = RosterItemPanel(in);
    return panel ? panel->GetView<TView>() : nullptr;
}

// Wraps a single listener for rows that fill one position. The vector is filled with push_back
// because a braced list would have to copy its elements, and a unique_ptr can't be copied.
ArsenalListeners RosterOne(std::unique_ptr<core::SignalListenerController> listener) {
    ArsenalListeners made;
    made.push_back(std::move(listener));
    return made;
}

// The inputs' references name the fields of `in`, which outlives the listeners' construction.
AbilitiesInputs RosterAbilities(const ArsenalRosterInputs& in) {
    // The values are matched to the fields of AbilitiesInputs by position, so this order must
    // follow that struct. The loader goes in as a raw pointer, which gives the receiver no share
    // in its ownership.
    return {in.Context,
            in.SignalBus,
            in.UiService,
            in.ResourceLoader.get(),
            RosterItemPanelView<ui::ItemAbilitiesView>(in),
            in.Localization,
            in.AbilityDefs};
}

StatsInputs RosterStats(const ArsenalRosterInputs& in) {
    // Serves both the stats row (21 to 24) and the upgrade-process stats row (50 and 51), so a
    // change here reaches both families. As above, the order must follow the fields of the
    // returned struct.
    return {in.Context,
            in.SignalBus,
            in.UiService,
            in.ResourceLoader.get(),
            RosterItemPanelView<ui::StatsWidgetView>(in),
            in.Localization,
            in.StatSettings};
}

ItemButtonInputs RosterButtons(const ArsenalRosterInputs& in) {
    // The equip and upgrade button views are looked up separately, so one can be null while the
    // other is present. Rows 41 to 48 and 58 to 61 both take their inputs from here.
    return {in.Context,
            in.SignalBus,
            in.UiService,
            RosterItemPanelView<ui::EquipButtonWidgetView>(in),
            RosterItemPanelView<ui::UpgradeButtonWidgetView>(in),
            in.Localization};
}

// Makes one scroll list; only the controller type differs between the four. These controllers
// receive the whole item panel, which may be null, and not a single view of it.
template <class TList>
std::unique_ptr<core::SignalListenerController> RosterScrollList(const ArsenalRosterInputs& in) {
    return std::make_unique<TList>(ScrollListInputs{in.Context, in.SignalBus, in.ResourceLoader, in.UiService,
                                                    RosterItemPanel(in), in.WidgetPoolService});
}

// Builds the table once for ArsenalRoster. Each row gives its first and last position, a family
// name used in the error text, the member names and the maker.
std::vector<ArsenalRosterRow> BuildArsenalRoster() {
    using R = const ArsenalRosterInputs&;
    // Positions run from 1 to 61 without a gap, and both ends of a row are included. A row
    // inserted in the middle means renumbering all rows after it: the later count check looks at
    // each row alone and doesn't compare neighbours. Member names must stand in the order in which
    // the maker returns its listeners, since only their number is checked.
    return {
        {1,
         1,
         "EquipmentSelectionUIController",
         {"EquipmentSelectionUIController"},
         [](R in) {
             return RosterOne(std::make_unique<EquipmentSelectionListener>(
                 in.Context, in.SignalBus, in.ResourceLoader.get(), RosterArsenalPanel(in), in.Logger));
         }},
        {2,
         2,
         "CharStatsUIController",
         {"CharStatsUIController"},
         [](R in) {
             // The panel is tested before its view is asked for. CharStatsUIController accepts a
             // null view and then has no parts to write to.
             auto* panel = RosterArsenalPanel(in);
             return RosterOne(std::make_unique<CharStatsUIController>(
                 in.Context, in.SignalBus, panel ? panel->GetView<CharStatsView>() : nullptr, in.UiService));
         }},
        {3,
         3,
         "EquippedItemsPanelController",
         {"EquippedItemsPanelController"},
         [](R in) {
             return RosterOne(std::make_unique<EquippedItemsPanelController>(
                 in.Context, in.SignalBus, in.ResourceLoader, RosterArsenalPanel(in), in.UiService));
         }},
        {4,
         4,
         "ItemSlotsController",
         {"ItemSlotsController"},
         [](R in) {
             // Context must be set here, as it is used without a check. If it has no client data
             // group, the controller starts with an empty definitions map.
             auto data = in.Context->GetDataGroup<matchnet::ClientContextDataGroup>();
             return RosterOne(std::make_unique<ItemSlotsController>(
                 in.Context, in.SignalBus, in.UiService, in.ResourceLoader,
                 RosterItemPanelView<ui::SlotsView>(in), in.Localization,
                 data ? ClientDefinitionsById(*data) : ItemDefinitionsById{}));
         }},
        {5,
         16,
         "equipment state controllers",
         {"WeaponUpgradeProcessStateDataController", "BodyPartUpgradeProcessStateDataController",
          "WeaponEquipUpgradeProcessStateDataController", "BodyPartEquipUpgradeProcessStateDataController",
          "WeaponEquipStateDataController", "WeaponUpgradeStateDataController",
          "ConsumableEquipStateDataController", "ConsumableBuyStateDataController",
          "UpgradeEquipStateDataController", "UpgradeUnlockStateDataController",
          "BodyPartEquipStateDataController", "BodyPartUpgradeStateDataController"},
         [](R in) {
             // These twelve controllers, positions 5 to 16, are given no panel or view. They have
             // to stay ahead of the rows that draw.
             return MakeEquipmentStateDataControllers(in.Context, in.SignalBus, in.UiService, in.Localization,
                                                      in.IapService, in.PreviewSettings);
         }},
        {17,
         20,
         "abilities",
         {"WeaponAbilitiesArsenalController", "BodyPartAbilitiesArsenalController",
          "UpgradeAbilitiesArsenalController", "ConsumableAbilitiesArsenalController"},
         [](R in) { return MakeAbilitiesArsenalControllers(RosterAbilities(in)); }},
        {21,
         24,
         "stats",
         {"WeaponStatsController", "BodyPartStatsController", "UpgradeStatsController",
          "ConsumableStatsController"},
         [](R in) { return MakeStatsControllers(RosterStats(in)); }},
        {25,
         28,
         "scroll lists",
         {"WeaponItemScrollController", "ConsumableItemScrollController", "UpgradeItemScrollController",
          "BodyPartsItemScrollController"},
         [](R in) {
             // The push order must match the member names above: weapon, consumable, upgrade, body
             // parts. Other families name upgrades before consumables, so the order can't be
             // copied from one row to another.
             ArsenalListeners made;
             made.push_back(RosterScrollList<WeaponItemScrollController>(in));
             made.push_back(RosterScrollList<ConsumableItemScrollController>(in));
             made.push_back(RosterScrollList<UpgradeItemScrollController>(in));
             made.push_back(RosterScrollList<BodyPartsItemScrollController>(in));
             return made;
         }},
        {29,
         32,
         "item headers",
         {"WeaponHeaderWidgetController", "UpgradeHeaderWidgetController", "ConsumableHeaderWidgetController",
          "BodyPartHeaderWidgetController"},
         [](R in) {
             return MakeItemHeaderWidgetControllers(in.Context, in.SignalBus, in.UiService,
                                                    RosterItemPanelView<ui::ItemHeaderWidgetView>(in),
                                                    in.Localization);
         }},
        {33,
         36,
         "RP widgets",
         {"WeaponRPWidgetController", "UpgradeRPWidgetController", "ConsumableeRPWidgetController",
          "BodyPartRPWidgetController"},
         [](R in) {
             return MakeItemRpWidgetControllers(in.Context, in.SignalBus, in.UiService,
                                                RosterItemPanelView<ui::RPWidgetView>(in), in.Localization);
         }},
        {37,
         40,
         "card progress",
         {"WeaponCardsWidgetController", "UpgradeCardsWidgetController", "ConsumableCardsWidgetController",
          "BodyPartCardsWidgetController"},
         [](R in) {
             return MakeItemCardsWidgetControllers(in.Context, in.SignalBus, in.UiService,
                                                   RosterItemPanelView<ui::ItemCardsProgressView>(in),
                                                   in.Localization);
         }},
        {41,
         48,
         "bottom and top buttons",
         {"WeaponBottomButtonViewController", "UpgradeBottomButtonViewController",
          "ConsumableBottomButtonViewController", "BodyPartBottomButtonViewController",
          "WeaponTopButtonViewController", "UpgradeTopButtonViewController",
          "ConsumableTopButtonViewController", "BodyPartTopButtonViewController"},
         [](R in) { return MakeItemButtonViewControllers(RosterButtons(in)); }},
        {49,
         49,
         "MainMenuCameraPositionController",
         {"MainMenuCameraPositionController"},
         [](R in) {
             return RosterOne(std::make_unique<MainMenuCameraPositionController>(in.Context, in.SignalBus,
                                                                                 in.UiService, in.Settings));
         }},
        {50,
         51,
         "upgrade-process stats",
         {"WeaponUpgradeProcessStatsController", "BodyPartUpgradeProcessStatsController"},
         [](R in) { return MakeUpgradeProcessStatsControllers(RosterStats(in)); }},
        {52,
         53,
         "upgrade-process abilities",
         {"WeaponUpgradeProcessAbilitiesArsenalController",
          "BodyPartUpgradeProcessAbilitiesArsenalController"},
         [](R in) { return MakeUpgradeProcessAbilitiesArsenalControllers(RosterAbilities(in)); }},
        {54,
         55,
         "upgrade-process headers",
         {"WeaponUpgradeProcessHeaderWidgetController", "BodyPartUpgradeProcessHeaderWidgetController"},
         [](R in) {
             // Asks for the same header view type as positions 29 to 32, so the normal and the
             // upgrade-process headers work on the item panel's one kind of header view.
             return MakeUpgradeProcessHeaderWidgetControllers(
                 in.Context, in.SignalBus, in.UiService, RosterItemPanelView<ui::ItemHeaderWidgetView>(in),
                 in.Localization);
         }},
        {56,
         57,
         "upgrade-process RP widgets",
         {"WeaponUpgradeProcessRPWidgetController", "BodyPartUpgradeProcessRPWidgetController"},
         [](R in) {
             // Shares its view type with the RP widgets at positions 33 to 36.
             return MakeUpgradeProcessRpWidgetControllers(in.Context, in.SignalBus, in.UiService,
                                                          RosterItemPanelView<ui::RPWidgetView>(in),
                                                          in.Localization);
         }},
        {58,
         61,
         "upgrade-process buttons",
         {"WeaponUpgradeProcessBottomButtonViewController",
          "BodyPartUpgradeProcessBottomButtonViewController", "WeaponUpgradeProcessTopButtonViewController",
          "BodyPartUpgradeProcessTopButtonViewController"},
         [](R in) { return MakeUpgradeProcessButtonViewControllers(RosterButtons(in)); }},
    };
}

}  // namespace

const std::vector<ArsenalRosterRow>& ArsenalRoster() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The language makes this first initialization safe when several threads arrive
    // together.
    static const std::vector<ArsenalRosterRow> roster = BuildArsenalRoster();
    return roster;
}

// Names are appended and the vector isn't cleared first. If it starts empty, index i in names
// belongs to index i in the result, and position p stands at index p - 1.
ArsenalListeners MakeArsenalListeners(const ArsenalRosterInputs& in, std::vector<std::string>* names) {
    ArsenalListeners listeners;
    for (const ArsenalRosterRow& row : ArsenalRoster()) {
        // The maker runs before the check, so a faulty row has already constructed its listeners
        // when the exception is thrown. They and the earlier ones are then destroyed with their
        // vectors, while names already appended for earlier rows stay in the caller's vector.
        ArsenalListeners made = row.Make(in);
        // Both ends count, hence the + 1: the button row 41 to 48 gives 48 - 41 + 1 = 8, and a
        // single position such as 49 to 49 gives 1.
        const auto expected = static_cast<std::size_t>(row.Last) - static_cast<std::size_t>(row.First) + 1;
        // Both the listeners made and the names listed must match the span. Otherwise every later
        // listener would sit at a position other than the one its row states, and names would
        // drift from listeners.
        if (made.size() != expected || row.Members.size() != expected)
            throw std::logic_error(rt::Format("Arsenal roster: {0} made {1} listeners for positions {2}-{3}",
                                              row.Family, made.size(), row.First, row.Last));
        // Moving one by one keeps the order inside the family and hands ownership to the result;
        // the emptied pointers go away with the row's vector.
        for (auto& listener : made) listeners.push_back(std::move(listener));
        if (names) names->insert(names->end(), row.Members.begin(), row.Members.end());
    }
    return listeners;
}

}  // namespace fox::menu
