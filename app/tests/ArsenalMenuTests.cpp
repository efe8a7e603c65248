/*
 * Plays one long arsenal session in a stepped game, where each step builds on the state left by
 * the one before. Signals fired on the global container's bus act as the clicks, frames are
 * stepped so the views catch up, and the result is read from the panels, the shared inventory and
 * the requests the back-end peer has kept. The SMG has to be unlocked before it is clicked, and
 * clicked before the equip press, because the press names no item. Commands are sent before the
 * peer's requests and stored state are examined, and the helmet's card is looked at last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "core/data/IDataProvider.h"
#include "core/di/MenuContainer.h"
#include "core/localization/CapsMode.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/context/ArsenalContextService.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/arsenal/screen/ButtonDataParts.h"
#include "menu/arsenal/widgets/ItemButtonViewController.h"
#include "menu/arsenal/widgets/RouletteScrollController.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/SkillViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemSlotWidget.h"

// The arsenal in the played menu: its canvas and services bound at the menu's load, clicks moving its
// states, and an equip press sent as a command the back-end peer replays and keeps.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace arsenal_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using ArsenalMenu = testing::PlayedMenu;

using WeaponBottomButton =
    menu::ItemButtonViewController<menu::WeaponEquipProcessor, ui::WeaponSelectionUIState>;

TEST_F(ArsenalMenu, AWeaponEquippedFromTheArsenalIsKeptByTheBackEnd) {
    SteppedGame::Options options = MenuOptions();
    // The search for the equip command reads the peer's received requests near the end of the
    // test, so the earlier ones must still be held by then.
    options.backendRequestsKept = 64;
    // Both the inventory mirror and the acceptance of the unlock command further down depend on
    // this flag.
    options.developer = true;
    ASSERT_TRUE(StartMenu(options, 1));
    SteppedGame& run = *run_;

    // Two containers are used: the bus, the shared data and the localization come from the global
    // one, the panels and the arsenal's services from the menu's.
    auto global = Global();
    auto menu = Menu();
    ASSERT_TRUE(menu);
    auto canvas = menu->Resolve<core::IDataProvider<core::PanelsContainer>>();
    ASSERT_TRUE(canvas && canvas->Data());
    // Only the beginning of the name is compared, so anything that follows the clone mark is
    // accepted.
    EXPECT_TRUE(canvas->Data()->gameObject()->name().starts_with("MenuCanvas(Clone)"));
    auto ui = menu->Resolve<ui::MainMenuUiPanelsService>();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
    ASSERT_TRUE(menu->Resolve<menu::ArsenalContextService>());

    auto bus = global->Resolve<core::SignalBus>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(bus && data);
    // In developer mode the inventory's mirror stands in the scene for the object inspector.
    auto* mirror = engine::GameObject::Find("[DEBUG] Inventory local client");
    ASSERT_TRUE(mirror);
    // The mirror has one child per inventory item, so the two counts must agree.
    EXPECT_EQ(mirror->transform()->childCount(),
              static_cast<int>(data->InventorySharedData->Inventory->Items().size()));
    // The item is held by pointer and the unlock changes that same object, so the later checks
    // through smg see the new state without another lookup.
    auto smg = data->InventorySharedData->Inventory->ItemsMap.at("SMG_VIPER");

    // The developer's unlock, which the peer takes in developer mode.
    auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
    unlock->ItemId = std::string("SMG_VIPER");
    bus->FireSignal(unlock);
    // No frame is stepped after the signal, so this holds only if the unlock is applied while
    // FireSignal runs.
    ASSERT_TRUE(smg->GetData<shared::protocol::UnlockData>()->IsUnlocked);

    bus->FireSignal(ui::ToArsenalSignal{});
    // The state is read straight after the signal here too: panels change state inside FireSignal,
    // and the frame that follows is for the views.
    EXPECT_TRUE(ui->IsCurrentState<ui::ArsenalState>());
    run.Frame();
    // The signal carries the item, which makes the SMG the previewed weapon. The list, header,
    // stats and equip checks below all depend on it.
    bus->FireSignal(ui::WeaponClickSignal{smg});
    EXPECT_TRUE(ui->IsCurrentState<ui::WeaponSelectionUIState>());
    run.Frame();
    // The item panel's bottom button offers the equip, in the normal look.
    auto* itemPanel = ui->GetPanel<ui::ItemPanel>();
    // This panel pointer is kept for the rest of the test and serves the helmet's card as well.
    ASSERT_TRUE(itemPanel);
    auto* bottom = itemPanel->GetView<ui::EquipButtonWidgetView>();
    ASSERT_TRUE(bottom);
    auto localization = global->Resolve<core::ILocalization>();
    ASSERT_TRUE(localization);
    // The label is looked up anew at each call, so the same lambda reads the button before and
    // after the equip. A missing label gives a readable mismatch instead of a null access.
    auto caption = [&] {
        auto* name = bottom->GetComponentInChildren<ui::ButtonStandardNameView>(true);
        return name ? name->Text() : std::string("no caption");
    };
    // Finds the bottom button's controller by its type among the context's listeners and returns
    // the colour prefix of the data it last drew. A controller that has drawn nothing yet is
    // passed over, and "no button" is returned if none is left.
    auto look = [&] {
        for (const auto& listener : menu->Resolve<menu::ArsenalContextService>()->Listeners())
            if (auto* button = dynamic_cast<WeaponBottomButton*>(listener.get()))
                if (auto drawn = button->ButtonData())
                    return drawn->GetData<menu::ColorPrefixData>()->ColorPrefix;
        return std::string("no button");
    };
    // The expected caption goes through the same localization and upper-casing as the view, so the
    // check does not depend on the wording of the translation.
    EXPECT_EQ(caption(),
              core::ApplyCaps(localization->Get("MainMenu/Arsenal/EquipButton"), core::CapsMode::Upper, 0));
    EXPECT_EQ(look(), "Normal");
    // The list shows the primary weapons in inventory order, the previewed one's card selected and
    // filled once it showed; the slot row offers the weapon's slots.
    run.Frame();
    run.Frame();
    auto arsenal = menu->Resolve<menu::ArsenalContextService>();
    // The list's controller is taken by its position among the listeners. If listeners are added
    // or removed ahead of it, the index must move too; a listener of another type at this place
    // makes the cast null and the next line stops the test.
    auto* weapons = dynamic_cast<menu::WeaponItemScrollController*>(arsenal->Listeners().at(24).get());
    ASSERT_TRUE(weapons);
    const auto& listed = weapons->ActiveItems();
    // These two memberships keep the order check below from passing on two empty lists.
    ASSERT_NE(std::find(listed.begin(), listed.end(), "SMG_VIPER"), listed.end());
    ASSERT_NE(std::find(listed.begin(), listed.end(), "RIFLE_AR"), listed.end());
    std::vector<std::string> inventoryOrder;
    // The expected list keeps the inventory's own order and takes the items whose group path
    // contains the primary weapon path. An item with no group definition, or with an unset group,
    // is left out.
    for (const auto& held : data->InventorySharedData->Inventory->Items())
        if (auto group = shared::inventory::GroupDefOf(*held);
            group && group->Group.ValueOr(std::string()).find("Weapon/Ranged/Primary") != std::string::npos)
            inventoryOrder.push_back(shared::inventory::DefIdOf(*held));
    EXPECT_EQ(listed, inventoryOrder);
    // Each card must be filled, but only the previewed one may have its frame selected: SMG_VIPER
    // expects true, RIFLE_AR expects false.
    for (const auto& name : listed) {
        auto* card = weapons->ItemsInScroll().at(name).View.get();
        ASSERT_TRUE(card && card->Wrapper);
        EXPECT_TRUE(card->Wrapper->activeSelf()) << name << " is filled";
        EXPECT_EQ(card->GetView<battle::equipment::SelectFrameView>()->PrevState(), name == "SMG_VIPER")
            << name;
    }
    auto* slotRow = itemPanel->GetView<ui::SlotsView>();
    ASSERT_TRUE(slotRow && slotRow->CanvasGroup);
    EXPECT_EQ(slotRow->CanvasGroup->alpha(), 1.0f);
    // The header names the weapon.
    auto* header = itemPanel->GetView<ui::ItemHeaderWidgetView>();
    ASSERT_TRUE(header && header->GetView<ui::ItemStandardNameView>());
    // The header is compared with the name in the item's definition as it stands, with no
    // localization or capitals applied.
    EXPECT_EQ(header->GetView<ui::ItemStandardNameView>()->Text(),
              shared::inventory::DefinitionOf<shared::ItemVisualNameDef>(*smg)->Name.ValueOr(std::string()));
    // Its stat lines, from the sample definitions: damage, accuracy, distance, ammo and rate of fire.
    auto* stats = itemPanel->GetView<ui::StatsWidgetView>();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->gameObject()->activeSelf());
    std::vector<std::string> lines;
    // Inactive stat rows are skipped, so only the lines a player would see are gathered, each as
    // name, space, value.
    for (auto* line : stats->GetViews<menu::StatView>())
        if (line->gameObject()->activeSelf())
            lines.push_back(line->GetView<ui::StatNameView>()->_Normal->text() + " " +
                            line->GetView<ui::StatCountView>()->Text());
    // Builds an expected line in the same form: stat("Damage", "17") gives the localized damage
    // label followed by " 17".
    const auto stat = [&](const char* key, const char* value) {
        return localization->Get(std::string("MainMenu/Arsenal/Stat/") + key) + " " + value;
    };
    // The vectors are compared in order, so the sequence of the rows counts as well as their
    // values. The numbers follow the SMG's sample definitions and must change with them.
    EXPECT_EQ(lines,
              (std::vector<std::string>{stat("Damage", "17"), stat("Accuracy", "99"), stat("Distance", "30"),
                                        stat("Ammo", "35"), stat("FireRate", "1791")}));
    // The signal has no item in it: what gets equipped is the weapon previewed since the earlier
    // click.
    bus->FireSignal(ui::EquipButtonClickSignal{});
    run.Frame();
    run.Frame();
    EXPECT_TRUE(run.log().Contains("Try equip!"));
    EXPECT_EQ(caption(), core::ApplyCaps(localization->Get("MainMenu/Arsenal/EquippedButton"),
                                         core::CapsMode::Upper, 0));
    // The same button now has the look for an item already equipped, which shows that its data was
    // drawn again after the press.
    EXPECT_EQ(look(), "Locked");

    const auto set = data->SelectedEquipmentSharedData->EquipmentItemDataGroup();
    ASSERT_TRUE(set && set->EquipmentData);
    // The client's own equipment set is checked first, before anything is asked of the back-end.
    // An item missing from the set gives a null entry, caught by the next line.
    auto entry = set->EquipmentData->GetEquippedItem(smg->GetData<shared::protocol::IdIntData>().get());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsEquipped);

    // The equip has so far been checked only on the client. Pending commands must go out before
    // the received requests and the stored profile are read.
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    bool equipped = false;
    // Each request is copied, so decoding fills in the batch on the copy and leaves the peer's
    // record as it was.
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        // The result is accumulated, since the equip may be in any one of several batches.
        equipped =
            equipped || std::find(names.begin(), names.end(), "EquipItemSharedLogicSignal") != names.end();
    }
    EXPECT_TRUE(equipped);
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));

    // A helmet's card describes its ability from the sample definitions.
    auto helmet = data->InventorySharedData->Inventory->ItemsMap.at("HELMET_SCOUT");
    // A body part click leads to another state than a weapon click, while the abilities are still
    // read from the same item panel.
    bus->FireSignal(menu::BodyPartClickSignal{helmet});
    run.Frame();
    ASSERT_TRUE(ui->IsCurrentState<ui::UnitConstructionUIState>());
    auto* abilities = itemPanel->GetView<ui::ItemAbilitiesView>();
    ASSERT_TRUE(abilities);
    const auto skills = abilities->GetViews<ui::SkillWidgetView>();
    // Three widgets are returned although the second is inactive, so the number of abilities shows
    // in which widgets are active and not in the size of this list.
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_TRUE(skills[0]->gameObject()->activeSelf());
    EXPECT_FALSE(skills[1]->gameObject()->activeSelf());
    EXPECT_EQ(skills[0]->GetView<ui::SkillDescriptionView>()->Text(),
              localization->Get("Abilities/HeadGuard"));
}

}  // namespace arsenal_menu_tests
}  // namespace fox::app
