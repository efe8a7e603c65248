/*
 * Checks how the menu's map list is filled, preselected and handed to the scene manager. The
 * fixture puts the scene manager in the outer container and the lobby, its dropdown and the panels
 * service in a menu container whose parent is the outer one. LoadMenu and UnloadMenu then play one
 * visit to the menu, and Requested asks the scene manager for the chosen scene as matchmaking
 * would. The last choice is shared beyond a single service, so it is cleared around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Debug.h"
#include "engine/log/LogConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "menu/scene/ISceneResourcesConfig.h"
#include "menu/scene/SceneSelectService.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/views/DropdownView.h"

namespace fox::menu::testing {
namespace scene_select_tests {

using core::SceneType;

// A configuration by table: the scene types it has and whether each is a game scene.
class TableSceneConfig final : public rt::Object, public ISceneResourcesConfig {
    FOX_INLINE_CLASS(TableSceneConfig, "Tests.SceneSelect.TableSceneConfig", rt::Object,
                     ISceneResourcesConfig)
public:
    std::map<SceneType, bool> Entries;
    // An absent entry and a present false are different answers: nullopt makes the service log an
    // error, while false just leaves the scene off the list.
    std::optional<bool> GameScene(SceneType type) const override {
        auto it = Entries.find(type);
        return it == Entries.end() ? std::nullopt : std::optional<bool>(it->second);
    }
};

// The lobby with its map list, the panels service, the matchmaker settings, a configuration that has
// every scene type (the three non-battle ones not game scenes, the maps Map2, Lab and Shipment game
// scenes) and the scene manager that keeps the selection function.
class SceneSelectTest : public core::testing::CoreEngineTest {
protected:
    void SetUp() override {
        // The remembered choice outlives service objects, so one left by an earlier test would
        // change the preselected row here.
        SceneSelectService::ForgetLastSelected();
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(settings);
        container().RegisterInstance<ISceneResourcesConfig>(config);
        // Casts 0 to Count - 1 to scene types, which relies on the enumerators being contiguous
        // from zero. All start as non-game scenes and the three maps are switched on after that.
        for (int i = 0; i < core::SceneTypes::Count; ++i) config->Entries[static_cast<SceneType>(i)] = false;
        for (SceneType map : {SceneType::Map2, SceneType::Lab, SceneType::Shipment})
            config->Entries[map] = true;
        scenes = core::ServiceInitializationExtensions::RegisterAndLoadNewService<core::SceneManagerService>(
            container());
        // The parent link is set before services are built in the menu container, so they can also
        // resolve what the outer one holds, such as the settings and the scene manager.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menu->RegisterInstance(context);
        canvas = engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        auto* lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        view = ArsenalTestView<ui::DropdownView>(*lobby, "SceneSelect");
        // The dropdown has to be on the object before OnValidate, which fills the view's reference
        // that the tests read through.
        view->gameObject()->AddComponent<engine::Dropdown>();
        view->OnValidate();
        // The canvas is registered with its lobby and view in place before the panels service
        // loads.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(*menu);
    }
    void TearDown() override {
        context->UnloadService();
        SceneSelectService::ForgetLastSelected();
    }
    // Registers, injects and then loads, in that order, so the dependencies are set by the time
    // LoadService runs. The container keeps the service, so a caller may drop the result.
    std::shared_ptr<SceneSelectService> LoadMenu() {
        auto service = std::make_shared<SceneSelectService>();
        menu->RegisterInstance(service);
        menu->BuildUp(service);
        service->LoadService();
        return service;
    }
    // Unregistering as well as unloading makes room for the next LoadMenu to register another
    // service of the same type.
    void UnloadMenu(const std::shared_ptr<SceneSelectService>& service) {
        service->UnloadService();
        menu->Unregister(rt::TypeOf<SceneSelectService>());
    }
    engine::Dropdown& Dropdown() { return *view->Dropdown; }
    std::vector<std::string> Options() {
        std::vector<std::string> out;
        for (const auto& option : Dropdown().options()) out.push_back(option.text);
        return out;
    }
    // Not a plain read: asking for the index is also what makes the current choice survive the
    // menu, as the last test shows. Check that a provider is set before calling this.
    std::optional<int> Requested() { return scenes->IndexProvider()(); }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::MatchmakerConnectionSettings> settings =
        std::make_shared<core::MatchmakerConnectionSettings>();
    std::shared_ptr<TableSceneConfig> config = std::make_shared<TableSceneConfig>();
    std::shared_ptr<core::SceneManagerService> scenes;
    std::shared_ptr<core::MenuContainer> menu = std::make_shared<core::MenuContainer>();
    std::shared_ptr<core::MainMenuContext> context = std::make_shared<core::MainMenuContext>();
    core::PanelsContainer* canvas = nullptr;
    ui::DropdownView* view = nullptr;
};

TEST_F(SceneSelectTest,
       ListsTheGameScenesInTypeOrderWithTheLastPreselectedAndHandsTheChoiceToTheSceneManager) {
    auto service = LoadMenu();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(Options(), (std::vector<std::string>{"Map2", "Lab", "Shipment"}));
    // Nothing is remembered yet, so the last of the three rows, Shipment at index 2, is selected.
    EXPECT_EQ(Dropdown().value(), 2);
    ASSERT_TRUE(scenes->IndexProvider());
    Dropdown().set_value(1);
    // The provider answers with the scene type's number and not the row: row 1 holds Lab, so Lab's
    // enum value comes back.
    EXPECT_EQ(Requested(), static_cast<int>(SceneType::Lab));
    // Matchmaking asks after the menu has gone.
    UnloadMenu(service);
    EXPECT_EQ(Requested(), static_cast<int>(SceneType::Lab));
}

TEST_F(SceneSelectTest, RandomMapHidesTheListButFillsItAndStillAnnouncesIt) {
    // Set before LoadMenu, since the list's visibility is checked right after loading.
    settings->GameLevelsSettings->RandomMap = true;
    LoadMenu();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(Options().size(), 3u);
    EXPECT_TRUE(scenes->IndexProvider());
}

TEST_F(SceneSelectTest, NonBattleScenesShowOnlyWhenMarkedAndAMissingEntryIsLoggedAndSkipped) {
    // Marking Menu as a game scene is enough to list it, and it comes first because rows follow
    // the enum order.
    config->Entries[SceneType::Menu] = true;
    // Erased and not set to false, so the configuration answers nullopt for it.
    config->Entries.erase(SceneType::Suburb);
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::console()->AddSink(log);
    LoadMenu();
    // The sink is attached just for the load, so the captured text comes from that step alone.
    engine::Debug::console()->RemoveSink(log);
    EXPECT_EQ(Options(), (std::vector<std::string>{"Menu", "Map2", "Lab", "Shipment"}));
    EXPECT_TRUE(
        log->Contains("ERROR: <color=red>You must add scene: -=Suburb=- to SceneResourcesConfig!!</color>"));
}

TEST_F(SceneSelectTest,
       AChoiceOutlivesTheMenuOnlyOnceMatchmakingHasReadItAndAVanishedOneFallsBackToTheFirst) {
    auto first = LoadMenu();
    // Requested is not called during this visit, so row 0 is forgotten and the next menu
    // preselects row 2 again.
    Dropdown().set_value(0);  // changed and abandoned
    UnloadMenu(first);
    auto second = LoadMenu();
    EXPECT_EQ(Dropdown().value(), 2);
    Dropdown().set_value(1);
    EXPECT_EQ(Requested(), static_cast<int>(SceneType::Lab));
    UnloadMenu(second);
    auto third = LoadMenu();
    // Lab was read by Requested in the second visit, so its row 1 is preselected now.
    EXPECT_EQ(Dropdown().value(), 1);
    UnloadMenu(third);

    // Lab is remembered but no longer listed, and its old row 1 would lie outside a list of one,
    // so the selection has to become 0.
    config->Entries[SceneType::Lab] = false;
    config->Entries[SceneType::Shipment] = false;
    LoadMenu();
    EXPECT_EQ(Options(), (std::vector<std::string>{"Map2"}));
    EXPECT_EQ(Dropdown().value(), 0);
}

}  // namespace scene_select_tests
}  // namespace fox::menu::testing
