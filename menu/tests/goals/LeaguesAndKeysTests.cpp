/*
 * Checks the league and key services from the rules module's state to the texts on screen. The
 * fixtures write a module's state in serialized form, and a test then loads a service or raises
 * the module's event to have it read. Menu services end with menuContext, so a test that loads one
 * a second time first registers a fresh context in the same menu container. The key tests also set
 * the clock, which turns stored moments into exact countdown lengths. The pure lookups and the
 * data preview lines are tested without any service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rewards/KeysGlobalContextService.h"
#include "battle/rewards/RewardViews.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/goals/DataPreviewController.h"
#include "menu/goals/KeysMenuContextService.h"
#include "menu/goals/LeagueGlobalContextService.h"
#include "menu/goals/LeaguesMenuContextService.h"
#include "menu/goals/LeaguesPanelController.h"
#include "menu/scene/ProfileSignals.h"
#include "menu/tests/scene/LobbyProfileTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/records/KeysModuleState.h"
#include "shared-logic/records/LeagueModuleState.h"
#include "ui/input/BackClickSignal.h"

namespace fox::menu::testing {
namespace leagues_keys_tests {

// Scores is what the lookup compares; Level only tells the tests which definition came back.
std::shared_ptr<shared::LeagueDef> LeagueRow(std::int32_t league, std::int32_t level, std::int32_t scores) {
    auto def = std::make_shared<shared::LeagueDef>();
    def->League = league;
    def->Level = level;
    def->Scores = scores;
    def->Name = "League " + std::to_string(league);
    return def;
}

TEST(LeagueDefAt, TheFirstDefinitionAtOrAboveTheScoresElseTheLast) {
    shared::DefsList<shared::LeagueDef> defs;
    // The scores ascend, which matters because the lookup takes the first match in list order.
    for (auto [level, scores] : {std::pair{1, 0}, std::pair{2, 300}, std::pair{3, 700}})
        defs.push_back(LeagueRow(1, level, scores));
    struct Case {
        std::int32_t scores;
        std::int32_t level;
    };
    // The cases sit on both sides of each threshold. For 300 the second definition matches
    // exactly, giving level 2; for 301 both 0 and 300 are too low, so 700 is taken, giving level
    // 3. Nothing reaches 9000, so the last one stands in.
    for (const Case& c :
         {Case{-5, 1}, Case{0, 1}, Case{1, 2}, Case{300, 2}, Case{301, 3}, Case{700, 3}, Case{9000, 3}}) {
        SCOPED_TRACE(c.scores);
        auto def = LeagueGlobalContextService::LeagueDefAt(defs, c.scores);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Level, c.level);
    }
    // An empty list has no last definition to fall back on, so the result is null.
    EXPECT_EQ(LeagueGlobalContextService::LeagueDefAt(shared::DefsList<shared::LeagueDef>{}, 10), nullptr);
}

class LeaguesAndKeysTest : public LobbyProfileTest {
protected:
    // Replaces the module's whole state, not just its scores. Tests that want an already loaded
    // service to notice schedule LeagueUpdated afterwards.
    void StoreLeagueScores(std::int32_t scores) {
        auto state = std::make_shared<shared::LeagueModuleState>();
        state->Scores = scores;
        game->engine.GetModule<shared::LeagueModule>()->SerializedState(
            platform::LZ4MessagePackSerializer::Serialize(state));
    }
    // An empty optional leaves that moment unset, and the set ones are UTC ticks as made by At.
    void StoreKeys(std::int32_t storage, std::optional<std::int64_t> refill,
                   std::optional<std::int64_t> autoAdd) {
        auto state = std::make_shared<shared::KeysModuleState>();
        state->StorageKeysAmount = storage;
        state->RefillKeysTime = refill;
        state->AutoAddKeysTime = autoAdd;
        game->engine.GetModule<shared::KeysModule>()->SerializedState(
            platform::LZ4MessagePackSerializer::Serialize(state));
    }
    // Every moment falls on the same day, so the difference of two is simply their clock times
    // subtracted: 10:05 less 10:02 is three minutes.
    static std::int64_t At(int hour, int minute, int second = 0) {
        return rt::DateTime(2024, 3, 10, hour, minute, second, rt::DateTimeKind::Utc).Ticks();
    }
    // Registered in container() rather than in the menu's, because a test goes on using this
    // service after the menu context is unloaded.
    std::shared_ptr<battle::rewards::KeysGlobalContextService> LoadKeys() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            battle::rewards::KeysGlobalContextService>(container());
    }
    // Gives one string per row, such as "Leagues/Bronze Level: 2 Scores: 300 checked"; the last
    // word appears only while the check mark object is active.
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> out;
        for (auto* row : leagues->ItemsRoot->gameObject()->GetComponentsInChildren<LeaguesItemView>(true))
            out.push_back(row->NameText()->text() + " " + row->LevelText()->text() + " " +
                          row->ScoresText()->text() + (row->Checkmark()->activeSelf() ? " checked" : ""));
        return out;
    }
};

TEST_F(LeaguesAndKeysTest, TheLeagueServiceMirrorsTheRulesStanding) {
    StoreLeagueScores(250);
    auto service =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<LeagueGlobalContextService>(
            container());
    // Bound once to the object, so the later expectations hold only if the service updates this
    // same object in place.
    matchnet::LeaguesData& mirror = *data->LeaguesData;
    EXPECT_EQ(mirror.Scores, 250);
    ASSERT_EQ(mirror.Leagues.size(), 4u) << "the sample's four leagues";
    ASSERT_NE(mirror.CurrentLeague, nullptr);
    EXPECT_EQ(mirror.CurrentLeague->Id, 3);
    // Equal to the bronze third level's 250.
    ASSERT_NE(mirror.LeagueDef, nullptr);
    EXPECT_EQ(mirror.LeagueDef->Scores, 250);

    StoreLeagueScores(460);
    auto module = game->engine.GetModule<shared::LeagueModule>();
    ASSERT_TRUE(module->LeagueUpdated);
    module->LeagueUpdated->Schedule();
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(mirror.Scores, 460);
    // 460 matches no threshold exactly, so the next one above it is chosen.
    EXPECT_EQ(mirror.LeagueDef->Scores, 700);
    service->UnloadService();
    StoreLeagueScores(20);
    // The event still runs after the unload, but the mirror has to stay at 460 instead of
    // following the module to 20.
    module->LeagueUpdated->Schedule();
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(mirror.Scores, 460);
}

TEST_F(LeaguesAndKeysTest, TheLeaguesScreenChecksReachedLevelsAndMakesItsRowsOnce) {
    auto bronze = std::make_shared<shared::League>();
    bronze->Id = 1;
    bronze->Name = "Leagues/Bronze";
    // Thresholds 0, 300 and 600 let the scores used below, 300 and 650, check two rows and then
    // all three.
    for (auto [id, scores] : {std::pair{1, 0}, std::pair{2, 300}, std::pair{3, 600}}) {
        auto sub = std::make_shared<shared::SubLeague>();
        sub->League = bronze;
        sub->Id = id;
        sub->Scores = scores;
        bronze->SubLeagues.push_back(sub);
    }
    data->LeaguesData = std::make_shared<matchnet::LeaguesData>(
        std::vector<std::shared_ptr<shared::League>>{bronze}, bronze->SubLeagues[1], 300, nullptr);
    container().RegisterInstance(context);
    auto service = LoadMenuService<LeaguesMenuContextService>();
    ASSERT_EQ(service->Controllers().size(), 2u);
    // Made at load; the score equal to a level's shows its check.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Leagues/Bronze Level: 1 Scores: 0 checked",
                                                    "Leagues/Bronze Level: 2 Scores: 300 checked",
                                                    "Leagues/Bronze Level: 3 Scores: 600"}));
    EXPECT_EQ(leagues->PlayerScoresText->text(), "300");

    // Changed without any signal of its own, so the new score can reach the texts only when the
    // screen opens.
    data->LeaguesData->Scores = 650;
    bus->FireSignal(OpenLeaguesPanelSignal{});
    EXPECT_TRUE(InState<ui::LeaguesState>());
    bus->FireSignal(ui::BackClickSignal{});
    // The second opening would show six rows if they were made on every opening instead of once at
    // load.
    bus->FireSignal(OpenLeaguesPanelSignal{});
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Leagues/Bronze Level: 1 Scores: 0 checked",
                                                    "Leagues/Bronze Level: 2 Scores: 300 checked",
                                                    "Leagues/Bronze Level: 3 Scores: 600 checked"}));
    EXPECT_EQ(leagues->PlayerScoresText->text(), "650");

    // The lobby's leagues button opens the screen.
    data->LeaguesData->Scores = 10;
    // Leaves the leagues state first, so that the check after the click proves the button changed
    // it.
    ui->SetStateGeneric<ui::MainMenuState>();
    canvas->GetView<ui::LeaguesButtonPanel>()
        ->GetView<ui::LeaguesButtonView>()
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    EXPECT_TRUE(InState<ui::LeaguesState>());
    EXPECT_EQ(leagues->PlayerScoresText->text(), "10");

    // The canvas outlives the menu: the next menu's screen has one set of rows, not two.
    menuContext->UnloadService();
    // A frame passes before the rows are counted, and by then the unload must have removed them.
    step().Step();
    EXPECT_TRUE(RowTexts().empty());
    menuContext = std::make_shared<core::MainMenuContext>();
    menu->RegisterInstance(menuContext);
    LoadMenuService<LeaguesMenuContextService>();
    EXPECT_EQ(RowTexts().size(), 3u);
}

TEST(KeysTimerText, MinutesAndSecondsUpToAMinuteElseHoursAndMinutes) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The format changes just above sixty seconds. Exactly 60 still reads as minutes and seconds,
    // "01:00", while 61 reads as hours and minutes, "00:01", with the odd second cut off. Likewise
    // 3 h 25 min 10 s gives "03:25".
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{61, "00:01"},
                          Case{120, "00:02"}, Case{3 * 3600 + 25 * 60 + 10, "03:25"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(KeysMenuContextService::TimerText(rt::TimeSpan::FromSeconds(c.seconds)), c.text);
    }
}

class KeysMenuTest : public LeaguesAndKeysTest {
protected:
    void SetUp() override {
        LeaguesAndKeysTest::SetUp();
        // Set before any key service is loaded, so that a countdown starts from exactly 10:00.
        clock().SetUtcNowTicks(At(10, 0));
        auto* lobby = canvas->GetView<ui::LobbyPanel>();
        counter = ArsenalTestView<battle::rewards::KeysStorageAnimView>(*lobby, "KeysCounter");
        counter->_AmountText = engine::Ref<engine::Text>(counter->gameObject()->AddComponent<engine::Text>());
    }
    std::shared_ptr<KeysMenuContextService> LoadMenu() { return LoadMenuService<KeysMenuContextService>(); }
    // The timer is shown or hidden through its group's alpha: 1 while a countdown runs, 0 once it
    // has ended.
    float TimerAlpha() const { return keysTimer->GetComponent<engine::CanvasGroup>()->alpha(); }

    battle::rewards::KeysStorageAnimView* counter = nullptr;
};

TEST_F(KeysMenuTest, TheCountdownRunsToTheEarlierMomentAndShowsTheStorage) {
    StoreKeys(4, At(10, 5), At(10, 2));
    auto keysService = LoadKeys();
    auto service = LoadMenu();
    ASSERT_NE(service->Timer(), nullptr);
    // The addition at 10:02 comes before the refill at 10:05, and no frame has run yet, so exactly
    // two minutes remain.
    EXPECT_EQ(service->Timer()->RemainingSeconds(), 120.0);
    EXPECT_EQ(TimerAlpha(), 1.0f);
    EXPECT_EQ(keys->KeysStorageAmount()->text(), "4");
    EXPECT_EQ(keys->KeysStorageLimit()->text(),
              std::to_string(keysService->KeysModule()->KeysStorageSettings()->KeysLimit));
    step().Step(1.0);
    // With 119 seconds left the text is still in hours and minutes.
    EXPECT_EQ(keys->Timer()->text(), "00:01");
    // Under a minute to go: minutes and seconds.
    for (int i = 0; i < 62; ++i) step().Step(1.0);
    // After 63 seconds about 57 remain. Only the first four characters are compared, which leaves
    // room for a small drift in the frame times.
    EXPECT_EQ(keys->Timer()->text().substr(0, 4), "00:5") << keys->Timer()->text();
    // The end hides the timer group.
    step().RunFor(60.0);
    EXPECT_EQ(TimerAlpha(), 0.0f);

    // A refill earlier than the addition is the target.
    StoreKeys(4, At(10, 4, 30), At(10, 6));
    // The menu service is already loaded, so this event is what makes it take up the new moments.
    keysService->KeysTimerStarted.Invoke();
    ASSERT_NE(service->Timer(), nullptr);
    // The clock has moved on with the frames stepped above, so the time already spent is taken off
    // the 270 seconds between 10:00 and 10:04:30.
    const double elapsed =
        static_cast<double>(engine::Time::UtcNowTicks() - At(10, 0)) / rt::TimeSpan::TicksPerSecond;
    EXPECT_NEAR(service->Timer()->RemainingSeconds(), 4 * 60 + 30 - elapsed, 1.0);
}

TEST_F(KeysMenuTest, WithoutAnAdditionMomentNoCountdownStarts) {
    // The refill moment alone is not enough to start a countdown, so no timer exists and the text
    // stays empty.
    StoreKeys(4, At(10, 5), std::nullopt);
    LoadKeys();
    auto service = LoadMenu();
    EXPECT_EQ(service->Timer(), nullptr);
    EXPECT_EQ(keys->Timer()->text(), "");
}

TEST_F(KeysMenuTest, ACountdownLeftWithTheMenuWritesNoMore) {
    StoreKeys(4, std::nullopt, At(10, 3));
    LoadKeys();
    LoadMenu();
    step().Step(1.0);
    // Kept as a copy, because the same text object is read again after the unload.
    const std::string shown = keys->Timer()->text();
    menuContext->UnloadService();
    step().RunFor(5.0);
    EXPECT_EQ(keys->Timer()->text(), shown);
}

TEST_F(KeysMenuTest, TheCounterAnimatesOnlyWhenTheStorageChangedSinceItWasRecorded) {
    StoreKeys(4, std::nullopt, std::nullopt);
    auto keysService = LoadKeys();
    LoadMenu();
    // The storage still equals the recorded amount at this first load, so the counter has written
    // nothing.
    EXPECT_EQ(counter->_AmountText->text(), "");
    menuContext->UnloadService();
    // The storage grew after the keys service recorded it: the counter counts up to it.
    StoreKeys(7, std::nullopt, std::nullopt);
    // Raised while no menu service is loaded, so the animation can come only from the next load.
    keysService->StorageKeysFilled.Invoke();
    menuContext = std::make_shared<core::MainMenuContext>();
    menu->RegisterInstance(menuContext);
    LoadMenu();
    EXPECT_EQ(keys->KeysStorageAmount()->text(), "7");
    // Long enough for the count to finish; only its final number is compared, not the steps on the
    // way.
    step().RunFor(2.0);
    EXPECT_EQ(counter->_AmountText->text(), "7");
}

TEST_F(LeaguesAndKeysTest, ADataPreviewKeyKeepsItsLineAndNoTemplateIsRefused) {
    engine::GameObject* host = engine::GameObject::Create("Host");
    engine::GameObject* line = engine::GameObject::Create("Line");
    // The template is switched off, so a line made from it must be switched on to be seen, as
    // checked below.
    line->SetActive(false);
    auto* preview = line->AddComponent<DataPreviewView>();
    preview->AddView(TextView<DataKeyTextView>(*preview, "Key"));
    preview->AddView(TextView<DataValueTextView>(*preview, "Value"));
    DataPreviewController controller(preview, host->AddComponent<core::View>());
    controller.UpdateDataPreview("Keys", 4);
    controller.UpdateDataPreview("Name", std::optional<std::string>("Bronze"));
    // Taken before the second update, so that comparing it later proves the line was reused and
    // not made anew.
    DataPreviewView* keysLine = controller.Line("Keys");
    controller.UpdateDataPreview("Keys", 7);
    // An empty value clears the text but keeps the line, which is why the count remains two.
    controller.UpdateDataPreview("Name", std::nullopt);
    EXPECT_EQ(controller.LineCount(), 2u);
    EXPECT_EQ(controller.Line("Keys"), keysLine);
    EXPECT_EQ(keysLine->transform()->parent(), host->transform());
    EXPECT_TRUE(keysLine->gameObject()->activeSelf());
    EXPECT_EQ(keysLine->GetView<DataKeyTextView>()->Text(), "Keys");
    EXPECT_EQ(keysLine->GetView<DataValueTextView>()->Text(), "7");
    EXPECT_EQ(controller.Line("Name")->GetView<DataValueTextView>()->Text(), "");
    // Two keys give two children, although four updates were made.
    EXPECT_EQ(host->transform()->childCount(), 2);

    try {
        DataPreviewController none(nullptr, host->GetComponent<core::View>());
        // Reached only if the constructor accepts a missing template instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "DataPreviewController: the line template is not loaded");
    }
}

}  // namespace leagues_keys_tests
}  // namespace fox::menu::testing
