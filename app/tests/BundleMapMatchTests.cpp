#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/SceneManager.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "services/resources/SceneResourceLoadingService.h"

// The map that only a scene bundle holds, earned as a player earns it: a match on each of the app's
// maps, then the next menu visit caches the bundle, the next search offers it and the match plays on it.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace bundle_map_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;
using matchnet::match::GameModeIds;

constexpr std::uint8_t kShipment = 11;

std::size_t LinesWith(const engine::CaptureLogSink& log, const std::string& text) {
    const auto lines = log.Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

struct PlayedMatch {
    std::string battle;
    std::uint8_t mode = 0;
    std::uint8_t map = 0;
    std::string hostMap;
    rt::Bytes offered;
    // Its search was asked for after the bundle map had been cached.
    bool searchedOnceCached = false;
    // The battle scene as the client had it: out of the bundle (no build index) or the app's.
    bool fromBundle = false;
};

template <class T>
std::shared_ptr<T> Registered(core::Container& container) {
    return container.IsRegistred<T>() ? container.Resolve<T>() : nullptr;
}

const char* SceneOf(std::uint8_t map) {
    return map == kShipment ? "Shipment" : map == 3 ? "Map2" : "Lab";
}

TEST(BundleMapMatchTest, AfterAMatchOnEachAppMapTheBundleMapIsCachedOfferedAndPlayed) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 20);
    fs::create_directories(folder.path() / "data");

    PrintedLines printed;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    // The search after the caching may be the third or, when the menu is left before the bundle is
    // in, the fourth.
    options.matches = 4;
    options.mode = GameModeIds::TeamDeathmatch;
    options.map = kShipment;
    options.print = printed.Sink();
    SteppedGame run(options);
    const auto all = [&] { return printed.All(); };

    std::vector<PlayedMatch> played;
    std::shared_ptr<matchnet::matchmaker::FGMatchmakerRequest> request;
    bool requestOnceCached = false;
    for (int frame = 0; frame < 30 * 1200 && run.Frame(); ++frame) {
        auto container = core::ContainerHolder::Container();
        if (!container) continue;
        if (auto service = Registered<matchnet::MatchmakingService>(*container);
            service && service->LastRequest() && service->LastRequest() != request) {
            request = service->LastRequest();
            auto scenes = Registered<services::resources::SceneResourceLoadingService>(*container);
            requestOnceCached =
                scenes && std::any_of(scenes->AvailableScenes().begin(), scenes->AvailableScenes().end(),
                                      [](const auto& d) { return d.UsesBundles && d.ReadyToPlay; });
        }
        auto data = Registered<matchnet::match::MatchData>(*container);
        auto* host = run.host();
        if (!data || !host || !host->GameStartTimestamp()) continue;
        if (!played.empty() && played.back().battle == data->BattleId.ValueOr(std::string())) continue;
        PlayedMatch match;
        match.battle = data->BattleId.ValueOr(std::string());
        match.mode = data->GameModeIndex;
        match.map = data->GameMapIndex;
        match.hostMap = host->MapName();
        if (request) match.offered = request->AvailableLevelIndex;
        match.searchedOnceCached = requestOnceCached;
        const engine::Scene scene = engine::SceneManager::GetSceneByName(SceneOf(match.map));
        match.fromBundle = scene.IsValid() && scene.buildIndex() == -1;
        played.push_back(match);
        // The second search plays control points, the others team deathmatch.
        run.peers().matchmaker()->SetRandomMode(played.size() == 1 ? GameModeIds::PointCapture
                                                                   : GameModeIds::TeamDeathmatch);
    }
    ASSERT_EQ(run.game().MatchesEnded(), 4) << all();
    ASSERT_EQ(played.size(), 4u) << all();

    // Fresh data: the app's maps only, the bundle map neither offered nor cached before both are played.
    EXPECT_EQ(played[0].mode, GameModeIds::TeamDeathmatch);
    EXPECT_EQ(played[0].map, 3);
    EXPECT_EQ(played[1].mode, GameModeIds::PointCapture);
    EXPECT_EQ(played[1].map, 4);
    for (const std::size_t i : {0u, 1u}) {
        EXPECT_EQ(played[i].offered, (rt::Bytes{3, 4})) << i;
        EXPECT_FALSE(played[i].searchedOnceCached || played[i].fromBundle) << i;
        EXPECT_EQ(played[i].hostMap, SceneOf(played[i].map)) << i;
    }
    EXPECT_EQ(LinesWith(run.log(), "<color=red>start cache operation shipment Shipment</color>"), 1u)
        << all();
    EXPECT_EQ(LinesWith(run.log(), "<color=red>shipment Shipment cached</color>"), 1u) << all();

    // Every search once it is cached offers it; the match is played on it, its scene out of the bundle
    // on the client and its layout from the content's maps on the host.
    int onBundleMap = 0;
    for (std::size_t i = 2; i < played.size(); ++i) {
        EXPECT_EQ(played[i].mode, GameModeIds::TeamDeathmatch) << i;
        if (!played[i].searchedOnceCached) {
            EXPECT_EQ(played[i].offered, (rt::Bytes{3, 4})) << i;
            EXPECT_EQ(played[i].map, 3) << i;
            continue;
        }
        ++onBundleMap;
        EXPECT_EQ(played[i].offered, (rt::Bytes{3, 4, kShipment})) << i;
        EXPECT_EQ(played[i].map, kShipment) << i;
        EXPECT_TRUE(played[i].fromBundle) << i << all();
        EXPECT_EQ(played[i].hostMap, "Shipment") << i;
    }
    EXPECT_GE(onBundleMap, 1) << all();
    EXPECT_TRUE(played[3].searchedOnceCached) << all();
    EXPECT_EQ(engine::SceneManager::system().GetBuildIndexByScenePath("Shipment"), -1);
    EXPECT_FALSE(run.log().Contains("is not in the build"));
    EXPECT_FALSE(run.log().Contains("MaxSceneLoadingTime"));
    EXPECT_FALSE(run.log().Contains("CRITICAL EXCEPTION"));
    EXPECT_NE(all().find("[info] match 4: team deathmatch on Shipment"), std::string::npos) << all();
}

}  // namespace bundle_map_match_tests
}  // namespace fox::app
