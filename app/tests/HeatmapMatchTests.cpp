#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/LoadedScope.h"
#include "app/tests/TempFolder.h"
#include "battle/bots/brain/BotControlDataGroup.h"
#include "battle/common/screen-effects/TackleEffectView.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/contexts/GameContext.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "core/startup/InitializationParameters.h"
#include "engine/input/InputState.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "services/common/heatmap/HeatmapDataCollectorContextService.h"
#include "services/tests/common/heatmap/HeatmapReportReader.h"
#include "ui/signals/ClickSignals.h"

// A developer collects the heat map of a whole match against the match host: switched on before the
// match, it writes one report of every unit's positions and of every death. The same match shows the
// local unit's tackle on the battle interface.
namespace fox::app {
namespace {

namespace fs = std::filesystem;
using fox::app::testing::TempFolder;
using services::heatmap::HeatmapDataCollectorContextService;

void PressKeyForAFrame(SteppedGame& run, engine::KeyCode key) {
    engine::InputState::Of(run.game().engine()).PressKey(key);
    run.Frame();
    engine::InputState::Of(run.game().engine()).ReleaseKey(key);
    run.Frame();
}

// The current client's unit while a battle is loaded.
std::shared_ptr<battle::ai::BotControlDataGroup> LocalUnit() {
    auto context = testing::InBattle<core::GameContext>();
    if (!context) return nullptr;
    for (const auto& unit : context->GetDataGroups<battle::ai::BotControlDataGroup>())
        if (unit && unit->CurrentClientData && unit->CurrentClientData->IsCurrent()) return unit;
    return nullptr;
}

// The battle's collector while a battle is loaded.
std::shared_ptr<HeatmapDataCollectorContextService> BattleCollector() {
    return testing::InBattle<HeatmapDataCollectorContextService>();
}

TEST(HeatmapMatchTest, KeypadOneBeforeAMatchGivesOneReportOfItsPositionsAndDeathsAndTheTackleShows) {
    HeatmapDataCollectorContextService::SetLaunched(false);
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.developer = true;
    SteppedGame run(options);

    // In the menu the keys do nothing: there is no collector.
    PressKeyForAFrame(run, engine::KeyCode::Keypad1);
    EXPECT_FALSE(HeatmapDataCollectorContextService::IsLaunched());
    // In the battle, before the match has started.
    bool late = false;
    for (int frame = 0; frame < 30 * 120 && !HeatmapDataCollectorContextService::IsLaunched() && !late;
         ++frame) {
        run.Frame();
        auto collector = BattleCollector();
        if (!collector) continue;
        late = collector->MatchInProgress();
        collector.reset();
        if (!late) PressKeyForAFrame(run, engine::KeyCode::Keypad1);
    }
    ASSERT_FALSE(late) << "the match had started";
    ASSERT_TRUE(HeatmapDataCollectorContextService::IsLaunched());

    // The local unit tackles and the damage panel's effect follows it. In a played match the bots drive
    // the local unit and the input service reads no keys for it, so the test presses the HUD's crouch
    // button while the unit runs.
    float tackleFraction = 0;
    int lastPress = -100;
    int presses = 0, runningFrames = 0, localFrames = 0;
    // What the host and this client saw of the deaths, frame by frame: shown when they disagree.
    std::string deathTrace;
    int hostDeathsSoFar = 0;
    std::map<std::int32_t, bool> clientDead;
    const auto traceDeaths = [&](int frame) {
        int host = 0;
        for (const std::int32_t unit : run.host()->SpawnedUnitIds())
            host += run.host()->StatisticsOf(unit).deaths;
        if (host != hostDeathsSoFar)
            deathTrace +=
                "frame " + std::to_string(frame) + ": the host counts " + std::to_string(host) + "\n";
        hostDeathsSoFar = host;
        auto context = testing::InBattle<core::GameContext>();
        if (!context) return;
        for (const auto& unit : context->GetDataGroups<battle::DeathAgentDataGroup>()) {
            if (!unit || !unit->IdData || !unit->DeathData) continue;
            bool& dead = clientDead[unit->IdData->Id];
            if (dead != unit->DeathData->IsDead)
                deathTrace += "frame " + std::to_string(frame) + ": unit " +
                              std::to_string(unit->IdData->Id) +
                              (unit->DeathData->IsDead ? " dies" : " lives") + "\n";
            dead = unit->DeathData->IsDead;
        }
    };
    for (int frame = 0; frame < 30 * 120 && !(run.host() && run.host()->Ended()); ++frame) {
        run.Frame();
        if (run.host()) traceDeaths(frame);
        if (!run.host() || !run.host()->GameStartTimestamp() || tackleFraction > 0) continue;
        if (auto* view = engine::Object::FindObjectOfType<battle::TackleEffectView>(true))
            if (auto* group = view->InterpolatorGroup())
                tackleFraction = std::max(tackleFraction, group->GetFraction());
        auto local = LocalUnit();
        if (!local || !local->MoveData || !local->IdData) continue;
        ++localFrames;
        shared::protocol::MoveData& move = *local->MoveData;
        if (move.IsRunning) ++runningFrames;
        // A crouching unit's press is no tackle.
        if (move.IsCrouching || !move.IsRunning || frame < lastPress + 30) continue;
        lastPress = frame;
        ++presses;
        testing::LoadedScope<core::GameContainer>()->Resolve<core::SignalBus>()->FireSignal(
            ui::CrouchClickSignal{});
    }
    // A bot that fights all match never runs (a match in six or so): then there was no tackle to show.
    if (runningFrames > 0) {
        EXPECT_GT(tackleFraction, 0.0f) << presses << " crouch presses, " << runningFrames << " of "
                                        << localFrames << " frames with a local unit running";
    }
    ASSERT_TRUE(run.host() && run.host()->Ended());
    const int kills = run.host()->TeamKills(0) + run.host()->TeamKills(1);
    int hostDeaths = 0;
    for (const std::int32_t unit : run.host()->SpawnedUnitIds())
        hostDeaths += run.host()->StatisticsOf(unit).deaths;
    const auto units = run.host()->SpawnedUnits();
    for (int frame = 0; frame < 15; ++frame) {
        run.Frame();
        traceDeaths(-frame - 1);
    }
    PressKeyForAFrame(run, engine::KeyCode::Keypad0);
    EXPECT_FALSE(HeatmapDataCollectorContextService::IsLaunched());
    run.RunUntilDone(120);

    const std::vector<std::string> unbound = core::InitializationParameters::UnboundEntries();
    EXPECT_EQ(std::count(unbound.begin(), unbound.end(), "HeatmapDataCollectorContextService"), 0);
    const fs::path reports = folder.path() / "data" / "HeatmapReports";
    ASSERT_TRUE(fs::exists(reports));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(reports)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.front().extension(), ".olo");
    const auto records = services::heatmap::testing::ReadReport(files.front());
    const auto deaths =
        std::count_if(records.begin(), records.end(), services::heatmap::testing::IsDeathRecord);
    // One record per death the host counted; deaths by one's own hand or by no known unit are no
    // team's kills, so the kills may be fewer.
    EXPECT_GT(kills, 0);
    EXPECT_EQ(deaths, hostDeaths) << kills << "\n" << deathTrace;
    EXPECT_GE(hostDeaths, kills);
    // Every unit every 0.15 s (five frames of 1/30 s) over the 30 s of the match, and a last sample each.
    const auto positions = static_cast<double>(records.size() - static_cast<std::size_t>(deaths));
    EXPECT_GT(positions, 0.9 * static_cast<double>(units) * 30 * 6);
    EXPECT_LT(positions, 1.1 * static_cast<double>(units) * 30 * 6 + static_cast<double>(units));
    HeatmapDataCollectorContextService::SetLaunched(false);
}

}  // namespace
}  // namespace fox::app
