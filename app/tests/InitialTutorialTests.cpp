/*
 * Plays a client with the initial tutorial switched on, stepping it until a condition holds or a
 * frame limit runs out. What happened is read from the current container (battle loaded, contract
 * slot), the matchmaking requests, the printed lines for the order of events, and the match report
 * for the modes played. `TutorialRun` prepares the folders and options, and both tests end with
 * its two checks: the client's profile against the back-end's, then a restart on that profile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "battle/match-flow/end/HeadlessMatchReport.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/rules/ISharedLogic.h"

// A new player's first start: the initial tutorial's contract and point-capture battle before any
// menu, then the menu's battle button with the lobby's mode; a later start goes to the menu.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace initial_tutorial_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// The id under which the rules keep the tutorial; the log lines call it InitialTutorial.
constexpr const char* kInitialTutorial = "TUTORIAL_FIRST_BATTLE";

// The current client has its battle loaded.
bool InBattle() {
    return core::ContainerHolder::Container()->IsRegistred<core::GameContainer>();
}

// Resolved anew at each call, so that after a restart the answer comes from the current
// container's rules.
std::shared_ptr<shared::ISharedLogic> Rules() {
    return core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
}

// An absent module, slot, contract or id gives an empty string, so a comparison with the expected
// contract fails with a readable message.
std::string FirstContract() {
    auto contracts = Rules()->GetModule<shared::ContractModule>();
    const auto slots = contracts ? contracts->CurrentSlotsCopy() : shared::ContractModule::SlotList{};
    return !slots.empty() && slots.front() && slots.front()->Contract
               ? slots.front()->Contract->Id.ValueOr(std::string())
               : std::string();
}

// The place of the first printed line that holds `text` after `from`, or npos.
std::size_t LineWith(const PrintedLines& printed, const std::string& text, std::size_t from = 0) {
    // The search includes the line at `from`; a `from` of npos searches nothing and gives npos
    // again.
    for (std::size_t i = from; i < printed.Lines().size(); ++i)
        if (printed.Lines()[i].find(text) != std::string::npos) return i;
    // npos is the largest size_t, so a missing line counts as later than any found one, and `a <
    // b` also proves that `a` was found.
    return std::string::npos;
}

struct TutorialRun {
    explicit TutorialRun(int matches) {
        // The second argument is the match length in seconds, kept short because the tests play
        // whole matches.
        WriteContentWithMatchLength(content, 5);
        fs::create_directories(folder.path() / "data");
        options.content = content.string();
        options.data = (folder.path() / "data").string();
        options.print = printed.Sink();
        options.matches = matches;
        options.initialTutorial = true;
        // What the matchmaker makes of a search for any mode.
        options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    }
    // The client's profile is the back-end's: every batch was taken.
    void ExpectEveryBatchTaken(SteppedGame& run) {
        // Commands still waiting would leave the back-end's profile behind the client's, so they
        // are sent before the two are compared. A failed ASSERT leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(run.SendPendingCommands(20)) << printed.All();
        // The log and the printed lines are separate records, so each refusal is looked for in
        // both.
        for (const char* refused : {"the back-end refused", "WRONG_REQUEST_DATA", "HASH_CHECK_FAILED"}) {
            EXPECT_FALSE(run.log().Contains(refused)) << refused;
            EXPECT_EQ(printed.All().find(refused), std::string::npos) << refused << "\n" << printed.All();
        }
        auto rules = Rules();
        // The whole serialized state is compared, so a difference anywhere in the profile shows.
        EXPECT_EQ(run.peers().backend()->profiles().Store().Find(rules->PlayerId())->Profile,
                  rules->SerializedState());
    }
    // Started again on that profile, the client goes to the menu.
    void ExpectALaterStartInTheMenu(SteppedGame& run) {
        run.Restart(0);
        run.StopPlaying(0);
        for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
        EXPECT_TRUE(run.game().InMenu()) << printed.All();
        // The earlier start logged this line too; the check works because the log begins anew with
        // the restart.
        EXPECT_FALSE(run.log().Contains("tutorial InitialTutorial started"));
    }

    // Members are initialized in this order: `content` is built from `folder`, so it must come
    // after it.
    TempFolder folder;
    fs::path content = folder.path() / "content";
    PrintedLines printed;
    SteppedGame::Options options;
};

TEST(InitialTutorial, TheFirstMatchIsTheTutorialsAndTheNextComesFromTheBattleButton) {
    // Declared before the run and so destroyed after it: the folder and the printed lines outlast
    // the game that uses them.
    TutorialRun t(2);
    SteppedGame run(t.options);
    // The modes each search asked for.
    std::vector<rt::Bytes> searched;
    // The last request seen, kept between calls of `play` so that no search is recorded twice.
    // Holding it also keeps its address from being reused, so a different pointer means a new
    // search.
    std::shared_ptr<matchnet::matchmaker::FGMatchmakerRequest> request;
    // Gives up after 30 * 600 = 18000 frames, so a stuck start fails instead of hanging. The
    // condition is asked once more at the end, which lets the last frame count.
    const auto play = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 30 * 600 && !done(); ++frame) {
            run.Frame();
            auto root = core::ContainerHolder::Container();
            auto service = root && root->IsRegistred<matchnet::MatchmakingService>()
                               ? root->Resolve<matchnet::MatchmakingService>()
                               : nullptr;
            if (service && service->LastRequest() && service->LastRequest() != request) {
                request = service->LastRequest();
                searched.push_back(request->AvailableMods);
            }
        }
        return done();
    };
    ASSERT_TRUE(play(InBattle)) << t.printed.All();
    // This must be asked now, while the first battle is on: the menu is loaded later in the same
    // run.
    EXPECT_FALSE(run.log().Contains("scene Menu successfully loaded")) << "no menu before the first battle";
    EXPECT_EQ(FirstContract(), "contract_92");
    ASSERT_TRUE(play([&] { return run.game().MatchesEnded() >= 2 && run.game().InMenu(); }))
        << t.printed.All();
    // Exactly two searches: the tutorial's names a single mode, the battle button's names two and
    // leaves the choice to the matchmaker.
    EXPECT_EQ(searched, (std::vector<rt::Bytes>{{2}, {1, 2}}));

    const auto& matches = run.game().report().Matches();
    ASSERT_EQ(matches.size(), 2u) << t.printed.All();
    EXPECT_EQ(matches[0].mode, "control points");
    EXPECT_EQ(matches[1].mode, "team deathmatch") << "the lobby's any-mode line";
    const std::size_t started = LineWith(t.printed, "tutorial InitialTutorial started");
    const std::size_t firstEnd = LineWith(t.printed, "match ended: ");
    const std::size_t completed = LineWith(t.printed, "tutorial InitialTutorial completed");
    // Searched from the first match's end, since from the top it would find the first match's own
    // start.
    const std::size_t second = LineWith(t.printed, "match started: ", firstEnd);
    ASSERT_NE(completed, std::string::npos) << t.printed.All();
    // The three comparisons fix the order: tutorial started, first match started and ended,
    // tutorial completed, second match started. Printed at places 3, 8, 20, 22 and 30, for
    // example, they pass.
    EXPECT_LT(started, LineWith(t.printed, "match started: ")) << t.printed.All();
    EXPECT_LT(firstEnd, completed) << t.printed.All();
    EXPECT_LT(completed, second) << t.printed.All();
    EXPECT_TRUE(Rules()->GetModule<shared::TutorialModule>()->TutorialCompleted(kInitialTutorial));
    EXPECT_TRUE(run.log().Contains("Start loading MM.")) << "the second search went the battle button's way";
    t.ExpectEveryBatchTaken(run);

    t.ExpectALaterStartInTheMenu(run);
}

// Quit in the first battle, the player meets the tutorial again (its contract already in its slot);
// quit after it, the menu.
TEST(InitialTutorial, AClientStoppedInItsFirstBattleStartsTheTutorialAgain) {
    TutorialRun t(1);
    SteppedGame run(t.options);
    // At 1/30 s a frame, 6000 frames allow 200 s of stepped time to reach the battle.
    for (int frame = 0; frame < 6000 && !InBattle(); ++frame) run.Frame(1.0 / 30);
    ASSERT_TRUE(InBattle()) << t.printed.All();
    // Stops the client in mid-battle, before the tutorial can complete; the next start must lead
    // to a battle again without a visit to the menu being needed.
    run.Restart(0);
    for (int frame = 0; frame < 6000 && !InBattle(); ++frame) run.Frame(1.0 / 30);
    ASSERT_TRUE(InBattle()) << t.printed.All();
    EXPECT_TRUE(run.log().Contains("tutorial InitialTutorial started"));
    EXPECT_EQ(FirstContract(), "contract_92");
    ASSERT_TRUE(run.RunUntilDone(600)) << t.printed.All();
    EXPECT_EQ(run.game().report().Matches().front().mode, "control points");
    // The contract was already in its slot at the second start, so this also shows that meeting
    // the tutorial twice sends nothing the back-end refuses.
    t.ExpectEveryBatchTaken(run);
    t.ExpectALaterStartInTheMenu(run);
}

}  // namespace initial_tutorial_tests
}  // namespace fox::app
