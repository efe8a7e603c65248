#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/data/IDataProvider.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/localization/CapsMode.h"
#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/context/ArsenalContextService.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/screen/ButtonDataParts.h"
#include "menu/arsenal/widgets/ItemButtonViewController.h"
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
#include "ui/views/WidgetViews.h"

// The arsenal in the played menu: its canvas and services bound at the menu's load, clicks moving its
// states, and an equip press sent as a command the back-end peer replays and keeps.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace arsenal_menu_tests {

namespace fs = std::filesystem;
using WeaponBottomButton =
    menu::ItemButtonViewController<menu::WeaponEquipProcessor, ui::WeaponSelectionUIState>;

TEST(ArsenalMenu, AWeaponEquippedFromTheArsenalIsKeptByTheBackEnd) {
    testing::TempFolder folder;
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = (fs::path(FOX_SOURCE_DIR) / "content").string();
    options.data = (folder.path() / "data").string();
    options.matches = 0;
    options.backendRequestsKept = 64;
    options.developer = true;
    SteppedGame run(options);
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    ASSERT_TRUE(run.game().InMenu());
    run.Frame();

    auto global = core::ContainerHolder::Container();
    auto menu = global->Resolve<core::MenuContainer>();
    ASSERT_TRUE(menu);
    auto canvas = menu->Resolve<core::IDataProvider<core::PanelsContainer>>();
    ASSERT_TRUE(canvas && canvas->Data());
    EXPECT_TRUE(canvas->Data()->gameObject()->name().starts_with("MenuCanvas(Clone)"));
    auto ui = menu->Resolve<ui::MainMenuUiPanelsService>();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
    ASSERT_TRUE(menu->Resolve<menu::ArsenalContextService>());

    auto bus = global->Resolve<core::SignalBus>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(bus && data);
    auto smg = data->InventorySharedData->Inventory->ItemsMap.at("SMG_VIPER");

    // The developer's unlock, which the peer takes in developer mode.
    auto unlock = std::make_shared<shared::UnlockItemSharedLogicSignal>();
    unlock->ItemId = std::string("SMG_VIPER");
    bus->FireSignal(unlock);
    ASSERT_TRUE(smg->GetData<shared::protocol::UnlockData>()->IsUnlocked);

    bus->FireSignal(ui::ToArsenalSignal{});
    EXPECT_TRUE(ui->IsCurrentState<ui::ArsenalState>());
    run.Frame();
    bus->FireSignal(ui::WeaponClickSignal{smg});
    EXPECT_TRUE(ui->IsCurrentState<ui::WeaponSelectionUIState>());
    run.Frame();
    // The item panel's bottom button offers the equip, in the normal look.
    auto* itemPanel = ui->GetPanel<ui::ItemPanel>();
    ASSERT_TRUE(itemPanel);
    auto* bottom = itemPanel->GetView<ui::EquipButtonWidgetView>();
    ASSERT_TRUE(bottom);
    auto localization = global->Resolve<core::ILocalization>();
    ASSERT_TRUE(localization);
    auto caption = [&] {
        auto* name = bottom->GetComponentInChildren<ui::ButtonStandardNameView>(true);
        return name ? name->Text() : std::string("no caption");
    };
    auto look = [&] {
        for (const auto& listener : menu->Resolve<menu::ArsenalContextService>()->Listeners())
            if (auto* button = dynamic_cast<WeaponBottomButton*>(listener.get()))
                if (auto drawn = button->ButtonData())
                    return drawn->GetData<menu::ColorPrefixData>()->ColorPrefix;
        return std::string("no button");
    };
    EXPECT_EQ(caption(),
              core::ApplyCaps(localization->Get("MainMenu/Arsenal/EquipButton"), core::CapsMode::Upper, 0));
    EXPECT_EQ(look(), "Normal");
    // The header names the weapon.
    auto* header = itemPanel->GetView<ui::ItemHeaderWidgetView>();
    ASSERT_TRUE(header && header->GetView<ui::ItemStandardNameView>());
    EXPECT_EQ(header->GetView<ui::ItemStandardNameView>()->Text(),
              shared::inventory::DefinitionOf<shared::ItemVisualNameDef>(*smg)->Name.ValueOr(std::string()));
    bus->FireSignal(ui::EquipButtonClickSignal{});
    run.Frame();
    run.Frame();
    EXPECT_TRUE(run.log().Contains("Try equip!"));
    EXPECT_EQ(caption(), core::ApplyCaps(localization->Get("MainMenu/Arsenal/EquippedButton"),
                                         core::CapsMode::Upper, 0));
    EXPECT_EQ(look(), "Locked");

    const auto set = data->SelectedEquipmentSharedData->EquipmentItemDataGroup();
    ASSERT_TRUE(set && set->EquipmentData);
    auto entry = set->EquipmentData->GetEquippedItem(smg->GetData<shared::protocol::IdIntData>().get());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsEquipped);

    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    bool equipped = false;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        equipped =
            equipped || std::find(names.begin(), names.end(), "EquipItemSharedLogicSignal") != names.end();
    }
    EXPECT_TRUE(equipped);
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace arsenal_menu_tests
}  // namespace fox::app
