/*
 * Steps a game with its embedded back-end into the menu, starts a challenge directly on the
 * client's rules and lets two shortened matches play out. The changed profile is copied into the
 * back-end's store by hand, so both sides enter the first match with the same state. Afterwards
 * the challenge's progress is checked against the kill statistic in the client's own serialized
 * profile, and the client's state against the stored one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "engine/log/CaptureLogSink.h"
#include "menu/goals/ChallengesService.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

// A running Kill challenge over two played matches: its progress is what the match host counted of
// the player's kills, and the back-end takes every batch.
namespace fox::app {
namespace challenge_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

TEST(ChallengeMatch, AKillChallengeAdvancesByTheKillsTheHostCounted) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    PrintedLines printed;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path(), content.string());
    options.matches = 2;
    options.print = printed.Sink();
    SteppedGame run(options);
    const auto all = [&] { return printed.All(); };
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
    // Commands still queued from the start-up go out before the stored profile is replaced below;
    // sent later, they would be replayed on a state that already holds their changes.
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();

    // The profile holds a running Kill challenge (15 kills), on the phone and at the back-end alike.
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    auto challenges = rules->GetModule<shared::ChallengesModule>();
    ASSERT_TRUE(challenges && challenges->StartChallenge("challenge_2"));
    // Invoked before the state is serialized, so that what its subscribers change is part of the
    // stored copy too.
    rules->OnExecuteScheduled().Invoke();
    run.peers().backend()->profiles().Store().SaveProfile(rules->PlayerId(), rules->SerializedState());
    auto service = core::ContainerHolder::Container()->Resolve<menu::ChallengesService>();
    ASSERT_TRUE(service && service->HandlerOf(shared::ChallengeType::Kill)) << all();

    // The limit is far above two 30-second matches, which leaves time for the menu and the
    // searches between them.
    ASSERT_TRUE(run.RunUntilDone(900)) << all();
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(processor && !processor->BlockedUntilGameRestart) << all();
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA")) << all();

    const auto profile = shared::Serializer::Deserialize<S::UserProfile>(rules->SerializedState());
    const auto statistics = testing::StatisticsOf(*profile);
    ASSERT_TRUE(statistics);
    // This is the profile's whole count, comparable with the progress because the data folder is
    // new and the challenge starts before the first match.
    const std::int32_t kills = statistics->Kills;
    const auto states = challenges->CurrentChallengesCopy();
    ASSERT_TRUE(states.contains("challenge_2"));
    // Progress stops at the challenge's target: 7 kills give 7, 18 give 15.
    EXPECT_EQ(states.find("challenge_2")->second->Progress, std::min(kills, 15)) << all();
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run)) << all();
}

}  // namespace challenge_match_tests
}  // namespace fox::app
