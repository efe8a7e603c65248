#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "backend/save/IStorage.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"

// A client that asks the back-end for more than the match host reported is refused, takes the
// back-end's profile and sends nothing more until it is started again.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace grant_refusal_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

std::shared_ptr<backend::CommandProcessor> Processor() {
    return core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
}

// A fresh data folder and content whose matches last 10 s, the run's lines printed into `printed`.
SteppedGame::Options RefusalOptions(const TempFolder& folder, PrintedLines& printed) {
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 10);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.print = printed.Sink();
    return options;
}

// The first `TSignal` the client fires is fired once more, as a client replaying its grant would.
template <typename TSignal>
void SendTwiceOnce(const std::shared_ptr<core::SignalBus>& bus, bool& doubled) {
    // Not the pointer itself: a bus keeping its own subscriber's owner would never be freed.
    core::SignalBus* raw = bus.get();
    bus->Subscribe<TSignal>(
        [raw, &doubled](const std::shared_ptr<TSignal>& signal) {
            if (doubled) return;
            doubled = true;
            raw->FireSignal(std::make_shared<TSignal>(*signal));
        },
        &doubled);
}

TEST(GrantRefusal, AClientDoublingItsKeysIsRefusedUntilItIsStartedAgain) {
    TempFolder folder;
    PrintedLines printed;
    SteppedGame run(RefusalOptions(folder, printed));
    const auto all = [&] { return printed.All(); };
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();

    // The client sends the match's keys twice.
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    bool doubled = false;
    SendTwiceOnce<shared::AddAchievementKeysSharedLogicSignal>(bus, doubled);
    ASSERT_TRUE(run.RunUntilDone(300)) << all();
    run.SendPendingCommands(20);
    ASSERT_TRUE(doubled) << all();

    auto processor = Processor();
    ASSERT_TRUE(processor && processor->BlockedUntilGameRestart) << all();
    EXPECT_TRUE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_TRUE(
        run.log().Contains(engine::LogType::Error, "CommandProcessor: the back-end refused commands "));
    EXPECT_TRUE(run.log().Contains("grant AddAchievementKeysSharedLogicSignal (serial "));
    // The client holds the back-end's profile, which holds nothing of the refused batch.
    peers::BackendPeer& backend = *run.peers().backend();
    const rt::Guid player = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>()->PlayerId();
    const rt::Bytes stored = backend.profiles().Store().Find(player)->Profile;
    auto storage = core::ContainerHolder::Container()->Resolve<backend::IStorage>();
    ASSERT_TRUE(storage && storage->UserProfile());
    EXPECT_EQ(*storage->UserProfile(), stored);
    EXPECT_FALSE(storage->IsHaveAnyCommands());
    EXPECT_EQ(backend.UnspentReports(player).size(), 1u) << "the refused batch spent nothing";

    // Nothing more leaves.
    bus->FireSignal(std::make_shared<shared::SetAvatarIdSharedLogicSignal>(7));
    for (int frame = 0; frame < 60; ++frame) run.Frame();
    EXPECT_EQ(backend.profiles().Store().Find(player)->Profile, stored);

    // Started again, it plays on from the back-end's profile and its batches are taken.
    run.Restart(0);
    run.StopPlaying(0);
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    core::ContainerHolder::Container()->Resolve<core::SignalBus>()->FireSignal(
        std::make_shared<shared::SetAvatarIdSharedLogicSignal>(7));
    EXPECT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(Processor()->BlockedUntilGameRestart);
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_EQ(backend.profiles().Store().Find(player)->Profile, rules->SerializedState());
    EXPECT_GT(rules->CommandSerialNumber(),
              shared::Serializer::Deserialize<S::UserProfile>(stored)->CommandSerialNumber);
}

// The battle's end twice for one match: the batch that holds the second is refused by name and the
// back-end keeps nothing of it.
TEST(GrantRefusal, ASecondBattleEndForOneMatchIsRefusedAndNothingIsStored) {
    TempFolder folder;
    PrintedLines printed;
    SteppedGame run(RefusalOptions(folder, printed));
    const auto all = [&] { return printed.All(); };
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();

    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    bool doubled = false;
    SendTwiceOnce<shared::EndBattleSharedLogicSignal>(bus, doubled);
    ASSERT_TRUE(run.RunUntilDone(300)) << all();
    run.SendPendingCommands(20);
    ASSERT_TRUE(doubled) << all();

    auto processor = Processor();
    ASSERT_TRUE(processor && processor->BlockedUntilGameRestart) << all();
    EXPECT_TRUE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_TRUE(run.log().Contains("grant EndBattleSharedLogicSignal (serial ")) << all();
    peers::BackendPeer& backend = *run.peers().backend();
    const rt::Guid player = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>()->PlayerId();
    const auto stored =
        shared::Serializer::Deserialize<S::UserProfile>(backend.profiles().Store().Find(player)->Profile);
    const auto progression = testing::ProgressionOf(*stored);
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->BattleStartAmount, 1) << "the start's batch was taken";
    EXPECT_EQ(progression->TotalBattlesFinished, 0);
    EXPECT_EQ(backend.UnspentReports(player).size(), 1u) << "the refused batch spent nothing";
}

}  // namespace grant_refusal_tests
}  // namespace fox::app
