#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "peers/room/match/MatchHostPlugin.h"

// Every unit the match host spawns reaches the client as one complete unit: its view built to the end
// (models, camera host, ragdoll, network view, locality), and once only.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

TEST(UnitSpawnTest, EverySpawnRecordOfAMatchBecomesOneCompleteUnit) {
    testing::TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 60);
    fs::create_directories(folder.path() / "data");
    std::string progress;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.print = [&progress](bool error, const std::string& line) {
        progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    SteppedGame run(options);

    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    // The matchmaker answers on its own threads, in wall time: the stepped search must not give up first.
    auto connection = core::ContainerHolder::Container()->Resolve<core::MatchmakerConnectionSettings>();
    ASSERT_TRUE(connection) << progress;
    connection->MaxWaitTime = 250;

    // Until the host has spawned the match's units, and a few seconds more for their models.
    double after = -1;
    for (int frame = 0; frame < 30 * 300 && after < 5; ++frame) {
        run.Frame();
        if (after >= 0 || (run.host() && run.host()->SpawnedUnits() >= kPlayersPerMatch)) after += 1.0 / 30.0;
    }
    ASSERT_NE(run.host(), nullptr) << progress;
    ASSERT_EQ(run.host()->SpawnedUnits(), static_cast<std::size_t>(kPlayersPerMatch)) << progress;

    int views = 0;
    for (const auto& line : run.log().Lines(engine::LogType::Log))
        views += line.find("View is loaded: ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(views, kPlayersPerMatch) << progress;
    for (const char* fault : {"No unit root", "No camera host", "There is no animator", "No body part model",
                              "Cant get the body parts", "is not readable"})
        EXPECT_FALSE(run.log().Contains(engine::LogType::Error, fault)) << fault;
}

}  // namespace
}  // namespace fox::app
