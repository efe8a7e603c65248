/*
 * Checks the text a statistics service prints to the developer console after match results have
 * passed through the shared rules. A test sends end-of-game signals to the sample game, whose
 * statistics module counts them; PrintStatistic then turns the counters into one text and
 * publishes it on the bus, where the fixture collects it in printed. The bus, the context and the
 * rules are registered before the service is created and loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "services/settings/StatisticsService.h"
#include "shared-logic/modules/AchievementKeysType.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::services::settings::testing {
namespace {

// The service over the sample game's rules, which count the statistics from the signals the client's
// router sends them; what the console is given to print is kept.
class StatisticsServiceTest : public core::testing::CoreEngineTest {
protected:
    StatisticsServiceTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        // Points at the engine inside the game but shares ownership of the game itself, so whoever
        // holds the rules keeps the whole game alive.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        // Subscribed before the service loads, so anything printed during loading would upset the
        // size checks in the tests.
        link_ = bus->SubscribeScoped<battle::PrintDevConsoleSignal>(
            [this](const std::shared_ptr<battle::PrintDevConsoleSignal>& s) { printed.push_back(s->Data); },
            this);
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<StatisticsService>(container());
    }
    // The link goes first because its lambda captures this fixture; nothing published during the
    // unload can reach it.
    ~StatisticsServiceTest() override {
        link_.Reset();
        context->UnloadService();
    }

    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context = std::make_shared<core::CoreContext>();
    std::shared_ptr<StatisticsService> service;
    std::vector<std::string> printed;
    rt::ScopedSubscription link_;
};

// Each section keeps its header even when it has no entries.
constexpr const char* kHeaders = "Achievements:\nPlayed Map:\nPlayed Mode:\nWin/Lose stat:\n";

TEST_F(StatisticsServiceTest, ANewProfilePrintsTheZeroCountersAndTheFourHeaders) {
    service->PrintStatistic();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0],
              std::string("Common: Kills - 0 Deaths - 0 Assists - 0 MatchCount - 0\n") + kHeaders);
}

TEST_F(StatisticsServiceTest, AWonMatchOnLabCountsInTheMapModeAndResultSections) {
    auto match = std::make_shared<shared::MatchStatistic>();
    match->Kills = 3;
    match->Deaths = 1;
    match->MatchType = 2;
    match->Result = shared::MatchResult::Win;
    match->Map = 4;
    auto end = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
    end->MatchStatistic = match;
    game->Send(end);
    // A copy, because the signal already sent still points at the first record.
    auto lost = std::make_shared<shared::MatchStatistic>(*match);
    lost->Result = shared::MatchResult::Lose;
    // A map byte no scene has is shown as its number.
    lost->Map = 200;
    auto again = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
    again->MatchStatistic = lost;
    game->Send(again);
    // The achievements as the rules counted them after the battle.
    auto state = game->engine.GetModule<shared::StatisticsModule>()->Statistics();
    (*state->Achievements)[shared::AchievementKeysType::HeadShot] = 2;

    service->PrintStatistic();
    ASSERT_EQ(printed.size(), 1u);
    // Both matches are summed: 3 + 3 kills and 1 + 1 deaths. Map 4 is printed by its name, Lab,
    // while the mode stays a number, so "2 - 2" is mode 2 played twice.
    EXPECT_EQ(printed[0],
              "Common: Kills - 6 Deaths - 2 Assists - 0 MatchCount - 2\n"
              "Achievements:\nHeadShot - 2\n"
              "Played Map:\nLab - 1\n200 - 1\n"
              "Played Mode:\n2 - 2\n"
              "Win/Lose stat:\nWin - 1\nLose - 1\n");
}

}  // namespace
}  // namespace fox::services::settings::testing
