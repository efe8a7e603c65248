/*
 * Stores a badge count in the preferences, starts the menu over the same folder and follows the
 * count through the badge service to the card's badge object and back into the preferences.
 * Signals on the bus drive the steps after the start. The order matters: the count is stored
 * before StartMenu, and the click comes before the unload signal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/context/ArsenalContextService.h"
#include "menu/arsenal/widgets/RouletteScrollController.h"
#include "menu/badges/BadgeNotificationService.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/widgets/ItemWidgetView.h"

// The arsenal's badges in the played menu: a count stored by an earlier session lights the weapon's
// card again, and the click that clears it is what the menu's unload stores.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace badge_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using BadgeMenu = testing::PlayedMenu;

namespace fs = std::filesystem;
using Counts = std::map<std::string, std::int32_t>;

TEST_F(BadgeMenu, AStoredNewWeaponIsLitAgainAtStartAndItsClickIsStoredAtTheMenusUnload) {
    const fs::path data = folder_.path() / "data";
    fs::create_directories(data);
    {
        // The inner scope ends the life of this PlayerPrefs before the client starts over the same
        // folder.
        engine::PlayerPrefs prefs(data.string(), [](std::string) {});
        core::PreferencesStorage(&prefs).SaveData("ItemBadgeStartValue", Counts{{"RIFLE_AR", 1}});
    }
    ASSERT_TRUE(StartMenu(1));
    SteppedGame& run = *run_;

    auto global = Global();
    auto badges = global->Resolve<menu::badges::BadgeNotificationService>();
    ASSERT_TRUE(badges);
    // A parent path counts what lies under it: the single RIFLE_AR gives 1 at its own path and 1
    // at the root.
    EXPECT_EQ(badges->CountFor("Arsenal"), 1);
    EXPECT_EQ(badges->CountFor("Arsenal/Primary/RIFLE_AR"), 1);

    auto bus = global->Resolve<core::SignalBus>();
    auto clientData = global->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(bus && clientData);
    const auto& items = clientData->InventorySharedData->Inventory->ItemsMap;
    bus->FireSignal(ui::ToArsenalSignal{});
    run.Frame();
    // A different weapon is clicked first, so the rifle's badge must still be lit when it is
    // checked below.
    bus->FireSignal(ui::WeaponClickSignal{items.at("SMG_VIPER")});
    for (int frame = 0; frame < 3; ++frame) run.Frame();
    auto arsenal = global->Resolve<core::MenuContainer>()->Resolve<menu::ArsenalContextService>();
    ASSERT_TRUE(arsenal);
    // The cast gives null if the listener found at 24 is of another type, and the assertion below
    // then stops the test.
    auto* weapons = dynamic_cast<menu::WeaponItemScrollController*>(arsenal->Listeners().at(24).get());
    ASSERT_TRUE(weapons);
    auto* rifle = weapons->ItemsInScroll().at("RIFLE_AR").View->GetBadge();
    auto* smg = weapons->ItemsInScroll().at("SMG_VIPER").View->GetBadge();
    ASSERT_TRUE(rifle && smg);
    EXPECT_EQ(rifle->Path(), "Arsenal/Primary/RIFLE_AR");
    EXPECT_TRUE(rifle->gameObject()->activeSelf());
    EXPECT_FALSE(smg->gameObject()->activeSelf());

    bus->FireSignal(ui::WeaponClickSignal{items.at("RIFLE_AR")});
    // No frame runs between the click and this check, so the badge has to go dark while the signal
    // is being fired.
    EXPECT_FALSE(rifle->gameObject()->activeSelf());
    bus->FireSignal(core::UnloadedSceneSignal{core::SceneType::Menu});
    // A separate PlayerPrefs over the same folder reads the stored data instead of asking the
    // client's own objects.
    engine::PlayerPrefs prefs(data.string(), [](std::string) {});
    const Counts stored = core::PreferencesStorage(&prefs).LoadData<Counts>("ItemBadgeStartValue", Counts{});
    // A cleared badge keeps its key with the value 0. The default passed to LoadData is empty, so
    // a save that never happened fails here.
    ASSERT_TRUE(stored.contains("RIFLE_AR"));
    EXPECT_EQ(stored.at("RIFLE_AR"), 0);
}

}  // namespace badge_menu_tests
}  // namespace fox::app
