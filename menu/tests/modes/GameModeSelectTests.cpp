/*
 * Runs the lobby's mode selector and battle button on a scene built by hand. A test first makes
 * its lines and then loads the selector, which works on them; taps go through the lines' own
 * buttons, and stepped frames move the lines. The chosen modes are read back from the client data
 * and from the signal sent for battle, while the scene manager's load requests are noted by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/input/InputSignals.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/modes/GameModeSelectContextService.h"
#include "menu/modes/GameModeSignals.h"
#include "menu/modes/ToBattleContextService.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/GameModeData.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace game_mode_select_tests {

// Also the distance between neighbouring lines, so the expected positions are multiples of it.
constexpr float kLineHeight = 72.0f;

// A scene that builds nothing, so that only the request to load it is seen.
class NoScene : public core::SceneLoadingParameters {
    FOX_INLINE_CLASS(NoScene, "Tests.Modes.NoScene", core::SceneLoadingParameters)
public:
    std::optional<core::TaskList> LoadingTasks() override { return core::TaskList{}; }
    std::optional<core::TaskList> UnloadingTasks() override { return core::TaskList{}; }
};

// The lobby with its selector lines (modes in `modes`, in panel order) and the battle button, the menu's
// panels service, the client data and a scene manager that notes what it is asked to load.
class GameModeSelectTest : public core::testing::CoreEngineTest {
protected:
    void SetUp() override {
        // The last selection is kept outside any one service, so without this a test would start
        // with the mode chosen by an earlier one.
        GameModeSelectContextService::ForgetLastSelected();
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(data);
        // The selector writes its chosen modes into this object, so it must exist before the
        // selector is loaded.
        data->GameModeData = std::make_shared<shared::protocol::GameModeData>();
        scenes = core::ServiceInitializationExtensions::RegisterAndLoadNewService<core::SceneManagerService>(
            container());
        // Set before any test asks for matchmaking, so the request finds this empty scene.
        scenes->SetSceneLoadingParameters(core::SceneType::Matchmaking, std::make_shared<NoScene>());
        links += bus->SubscribeScoped<core::StartLoadSceneSignal>(
            [this](const core::StartLoadSceneSignal& s) {
                loads.push_back(core::SceneTypes::Name(s.SceneType));
            },
            this);
        links += bus->SubscribeScoped<ToBattleWithModSignal>(
            [this](const ToBattleWithModSignal& s) { sent.push_back(s.ModIndexes); }, this);
        // Links the menu's container to the outer one, where the bus, the client data and the
        // scene manager are registered.
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menu->RegisterInstance(context);
        canvas = engine::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(*menu);
    }
    void TearDown() override {
        context->UnloadService();
        // The time scale is global, so it is restored here even if a test ends early while game
        // time is stopped.
        engine::Time::set_timeScale(1.0f);
        GameModeSelectContextService::ForgetLastSelected();
    }

    // Call this before LoadSelector. The order of `modes` is the panel order, and Y, Tap and
    // Selected use positions in that order, not mode numbers.
    void Lines(std::vector<std::uint8_t> modes) {
        for (std::uint8_t mode : modes) {
            auto* line = ArsenalTestView<GameModLineView>(*lobby, "Mode" + std::to_string(mode));
            line->gameObject()->AddComponent<engine::RectTransform>()->set_sizeDelta({300.0f, kLineHeight});
            line->ModId = mode;
            line->ModeSelectButton =
                engine::Ref<engine::Button>(line->gameObject()->AddComponent<engine::Button>());
            line->Selector = engine::Ref<engine::Image>(
                engine::GameObject::Create("Selector", line->transform())->AddComponent<engine::Image>());
            line->ModName = engine::Ref<engine::Text>(
                engine::GameObject::Create("Name", line->transform())->AddComponent<engine::Text>());
            lines.push_back(line);
        }
    }
    std::shared_ptr<GameModeSelectContextService> LoadSelector(std::uint8_t starting = 0) {
        auto service = std::make_shared<GameModeSelectContextService>();
        // Must be set before LoadService. It decides the selection only when no earlier choice is
        // remembered.
        service->_StartingGameMode = starting;
        menu->RegisterInstance(service);
        menu->BuildUp(service);
        service->LoadService();
        selector = service;
        return service;
    }
    float Y(std::size_t line) const { return lines[line]->transform()->localPosition().y; }
    void Tap(std::size_t line) { lines[line]->ModeSelectButton->onClick.Invoke(); }
    // Unfolds and waits until the lines are in place.
    void Unfold() {
        Tap(Selected());
        // The extra tenth of a second covers the rounding of the duration to whole frames.
        step().RunFor(selector->_Duration + 0.1);
        ASSERT_TRUE(selector->Extended());
    }
    // Turns the selected mode number into a position in `lines`, or 0 if no line carries that
    // mode.
    std::size_t Selected() const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i]->ModId == selector->SelectedLine()) return i;
        return 0;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<matchnet::ClientContextDataGroup> data =
        std::make_shared<matchnet::ClientContextDataGroup>();
    std::shared_ptr<core::SceneManagerService> scenes;
    std::shared_ptr<core::MenuContainer> menu = std::make_shared<core::MenuContainer>();
    std::shared_ptr<core::MainMenuContext> context = std::make_shared<core::MainMenuContext>();
    core::PanelsContainer* canvas = nullptr;
    ui::LobbyPanel* lobby = nullptr;
    std::vector<GameModLineView*> lines;
    std::shared_ptr<GameModeSelectContextService> selector;
    std::vector<std::string> loads;
    std::vector<platform::ByteList> sent;
    // Declared last and therefore destroyed first, so the subscriptions end while the bus and the
    // lists their handlers write to still exist.
    rt::ScopedSubscriptions links;
};

// Any mode sends every listed mode; a mode sends itself; the battle button then loads matchmaking.
TEST_F(GameModeSelectTest, TheBattleButtonSendsTheSelectedModesAndLoadsMatchmaking) {
    Lines({0, 1, 2});
    LoadSelector(0);
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<ToBattleContextService>(*menu);
    // Mode 0 is selected here and stands for any mode: the signal carries the other listed modes,
    // 1 and 2, without 0 itself.
    bus->FireSignal(ui::ToBattleSignal{});
    Unfold();
    Tap(2);
    bus->FireSignal(ui::ToBattleSignal{});
    EXPECT_EQ(sent, (std::vector<platform::ByteList>{{1, 2}, {2}}));
    ASSERT_TRUE(data->GameModeData->SelectedGameModes);
    EXPECT_EQ(*data->GameModeData->SelectedGameModes, (platform::ByteList{2}));
    // One load for each of the two battle signals.
    EXPECT_EQ(loads, (std::vector<std::string>{"Matchmaking", "Matchmaking"}));
    EXPECT_TRUE(log().Contains("Start loading MM."));
}

// The selection outlives the menu (after a battle it comes back with the mode chosen), not its
// starting mode.
TEST_F(GameModeSelectTest, AMenuLoadedAgainKeepsTheChosenMode) {
    Lines({0, 1, 2});
    LoadSelector(0);
    Unfold();
    Tap(1);
    context->UnloadService();
    // Emptied so that the list checked below can come only from the second load.
    data->GameModeData->SelectedGameModes = nullptr;
    // Asks for mode 0 again, yet the remembered mode 1 must win.
    LoadSelector(0);
    EXPECT_EQ(selector->SelectedLine(), 1);
    ASSERT_TRUE(data->GameModeData->SelectedGameModes);
    EXPECT_EQ(*data->GameModeData->SelectedGameModes, (platform::ByteList{1}));
    EXPECT_TRUE(lines[1]->Selector->gameObject()->activeSelf());
    EXPECT_FALSE(lines[0]->Selector->gameObject()->activeSelf());
}

// Unfolded, line i stands at H × (n − 1 − i), each line moving only when it has just time enough, so
// that they all arrive in the same frame.
TEST_F(GameModeSelectTest, UnfoldingBringsEveryLineToItsPlaceInTheSameFrame) {
    Lines({0, 1, 2});
    LoadSelector(2);
    // Folded, the selected line stands at 0 and the others wait one line height below it.
    EXPECT_EQ(Y(2), 0.0f);
    EXPECT_EQ(Y(0), -kLineHeight);
    selector->ExpandModes();
    std::vector<int> arrived(3, -1);
    // The limit of 60 frames ends the loop if the list never unfolds, and the assertion after it
    // then fails.
    for (int frame = 0; frame < 60 && !selector->Extended(); ++frame) {
        step().Step();
        // Notes the first frame in which each line is within a thousandth of its target, 144, 72
        // and 0 from first to last.
        for (std::size_t i = 0; i < 3; ++i)
            if (arrived[i] < 0 && std::abs(Y(i) - kLineHeight * static_cast<float>(2 - i)) < 1e-3f)
                arrived[i] = frame;
    }
    ASSERT_TRUE(selector->Extended());
    EXPECT_EQ(arrived[0], arrived[1]);
    EXPECT_EQ(Y(0), 2 * kLineHeight);
    EXPECT_EQ(Y(1), kLineHeight);
    EXPECT_EQ(Y(2), 0.0f);
}

// A lobby tap folds the list after a quarter of a second of real time, game time stopped or not,
// and leaves the selection as it was.
TEST_F(GameModeSelectTest, ALobbySignalWhileUnfoldedFoldsAfterAQuarterSecondOfRealTime) {
    Lines({0, 1, 2});
    LoadSelector(0);
    Unfold();
    engine::Time::set_timeScale(0.0f);
    bus->FireSignal(battle::input::LobbyPointerDownSignal{});
    // The flag changes as soon as the signal is handled, while the lines themselves have yet to
    // move.
    EXPECT_FALSE(selector->Extended());
    // Shorter than the quarter second, so the lines must still be where unfolding left them.
    step().RunFor(0.2);
    EXPECT_EQ(Y(1), kLineHeight) << "still unfolded within the delay";
    engine::Time::set_timeScale(1.0f);
    // Together with the 0.2 before, the first 0.1 passes the delay; then comes the fold itself and
    // a small margin.
    step().RunFor(0.1 + selector->_Duration + 0.1);
    EXPECT_EQ(Y(0), 0.0f);
    EXPECT_EQ(Y(1), -kLineHeight);
    EXPECT_EQ(Y(2), -kLineHeight);
    EXPECT_EQ(selector->SelectedLine(), 0);
    // Still the modes that selecting 0 stands for, so folding has not rewritten the choice.
    EXPECT_EQ(*data->GameModeData->SelectedGameModes, (platform::ByteList{1, 2}));
}

TEST_F(GameModeSelectTest, TheSelectionChangesOnlyWhileUnfoldedAndOnlyToAnotherMode) {
    Lines({0, 1, 2});
    LoadSelector(0);
    // Sent before anything is unfolded, so a valid mode is ignored as well.
    bus->FireSignal(ChangeGMSelectionSignal{2});
    EXPECT_EQ(selector->SelectedLine(), 0) << "folded";
    Unfold();
    Tap(0);
    EXPECT_FALSE(selector->Extended()) << "the selected line folds the list";
    EXPECT_EQ(selector->SelectedLine(), 0);
    bus->FireSignal(ChangeGMSelectionSignal{7});
    EXPECT_EQ(selector->SelectedLine(), 0) << "a mode without a line";
}

// With one line there is nothing to animate (its speed would be zero): it stays in place at once.
TEST_F(GameModeSelectTest, ASingleLineIsPlacedAtOnce) {
    Lines({0});
    LoadSelector(0);
    Tap(0);
    EXPECT_TRUE(selector->Extended());
    // With one line the unfolded place is 72 × (1 − 1 − 0) = 0, the same as the folded one, so
    // only the flag tells the two states apart.
    EXPECT_EQ(Y(0), 0.0f);
    Tap(0);
    EXPECT_FALSE(selector->Extended());
    EXPECT_EQ(Y(0), 0.0f);
    bus->FireSignal(ui::ToBattleSignal{});
    // One signal carrying an empty list: mode 0 stands for the other lines, and there are none.
    EXPECT_EQ(sent, (std::vector<platform::ByteList>{{}}));
}

}  // namespace game_mode_select_tests
}  // namespace fox::menu::testing
