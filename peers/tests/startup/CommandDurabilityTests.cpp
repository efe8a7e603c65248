#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backend/commands/SharedLogicCommand.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileStore.h"
#include "peers/tests/startup/ChildProcess.h"
#include "peers/tests/startup/HeadlessClient.h"
#include "peers/tests/startup/PeerProcess.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

// The client is killed at random points of its start-up and of its play, with the back-end taking
// its command batches or away; whatever it reported applied must reach the back-end once it is back,
// once, without a hash mismatch and without a blocked client.
namespace fox::peers::testing {
namespace {

using TempFolder = backend::testing::TempFolder;

// What the client children report.
constexpr char kFrame = 'F';    // a frame has run
constexpr char kStarted = 'S';  // the start-up is complete: value = the rules' serial, id = the player
constexpr char kBalance = 'B';  // value = the soft currency balance
constexpr char kApplied = 'C';  // a command was applied and returned: value = its serial
constexpr char kSettled = 'D';  // nothing left to send: value = the rules' serial
constexpr char kBroken = 'X';   // a hash mismatch, a blocked processor, a command not applied

// Every start-up sends the rules' test signal, one command that changes nothing, before it completes.
constexpr std::int32_t kStartUpCommands = 1;
// The menu's load, once the start-up has completed, sends four more, none of which changes a balance:
// the case service's day check of the case prices, the shop's build of its tabs, the contract
// screen's request for today's list and the advert rewards' day check.
constexpr std::int32_t kMenuLoadCommands = 4;
constexpr std::int32_t kSessionCommands = kStartUpCommands + kMenuLoadCommands;

std::int32_t SoftBalance(shared::ISharedLogic& rules) {
    auto inventory =
        core::ObjectCast<shared::InventoryModule>(rules.GetModule(rt::TypeOf<shared::InventoryModule>()));
    return inventory->Inventory()
        ->ItemsMap.at("CURRENCY_SOFT")
        ->GetData<shared::protocol::CurrencyData>()
        ->CurrentValue();
}

// The stream is broken when the back-end refused it or the processor stopped taking commands.
bool Broken(HeadlessClient& client) {
    auto processor = client.Processor();
    return client.log().Contains("HASH_CHECK_FAILED") || client.log().Contains("CRITICAL EXCEPTION") ||
           client.log().Contains("Something went really wrong") ||
           (processor && processor->BlockedUntilGameRestart);
}

// One run of the client: its start-up, then (for `commands` > 0) that many commands of one credit
// each with a few frames after each, then (with `settle`) frames until nothing is left to send. A
// run to be killed gets commands enough never to end by itself.
void RunClient(const fs::path& content, const fs::path& data, unsigned seed, int commands, bool settle,
               const ChildProcess::Report& report) {
    std::mt19937 rng(seed);
    HeadlessClient client(content, data);
    auto frame = [&] {
        client.Frame(2);
        report({kFrame});
        if (Broken(client)) {
            report({kBroken});
            throw std::runtime_error("the command stream broke: " + client.log().Lines().back());
        }
    };
    for (int i = 0; i < 3000 && !client.Started(); ++i) frame();
    auto rules = client.Rules();
    if (!client.Started() || !rules) throw std::runtime_error("the start-up did not complete");
    ChildReport started{kStarted, rules->CommandSerialNumber()};
    started.id = rules->PlayerId().ToByteArray();
    report(started);
    report({kBalance, SoftBalance(*rules)});
    for (int i = 0; i < commands; ++i) {
        const std::int32_t before = rules->CommandSerialNumber();
        backend::SharedLogicCommand::SignalsRouterModule::ProcessSignal(
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 1));
        if (rules->CommandSerialNumber() != before + 1) {
            report({kBroken});
            throw std::runtime_error("a command was not applied");
        }
        report({kApplied, before + 1});
        for (int f = static_cast<int>(rng() % 3); f > 0; --f) frame();
    }
    if (!settle) return;
    for (int i = 0; i < 3000 && !client.Settled(); ++i) frame();
    if (!client.Settled()) throw std::runtime_error("the log was not sent");
    report({kSettled, rules->CommandSerialNumber()});
    report({kBalance, SoftBalance(*rules)});
}

// What the back-end holds of the player once it has stopped.
struct BackEndPlayer {
    std::int32_t serial = 0;
    std::int32_t balance = 0;
};
BackEndPlayer ReadBackEnd(const fs::path& dataDir, const rt::Guid& player) {
    ProfileStore store(dataDir);
    auto stored = store.Find(player);
    if (!stored) throw std::runtime_error("the back-end does not know the player");
    shared::test::InventoryTestGame game(shared::Serializer::Deserialize<S::UserProfile>(stored->Profile));
    return {game.engine.CommandSerialNumber(), game.Balance("CURRENCY_SOFT")};
}

class CommandDurabilityTest : public ::testing::Test {
protected:
    CommandDurabilityTest() {
        fs::create_directories(data());
        // The credits are grants on the client's word: a peer in developer mode takes them.
        peer_.emplace(PeerProcess::Options{.dataDir = backEndData(), .developerMode = true});
        WriteClientContent(content(), peer_->baseUrl());
    }
    fs::path content() const { return folder_ / "content"; }
    fs::path data() const { return folder_ / "data"; }
    fs::path backEndData() const { return folder_ / "backend"; }

    // A client run in a child process; `killAfter` reports (0: never) ends it with SIGKILL.
    struct Run {
        std::vector<ChildReport> reports;
        bool killed = false;
        int status = 0;
        std::optional<rt::Guid> player;
        std::optional<std::int32_t> startSerial;
        std::vector<std::int32_t> balances;
        std::int32_t lastApplied = 0;
        std::optional<std::int32_t> settled;
        bool broken = false;
    };
    Run RunChild(unsigned seed, int commands, bool settle, std::size_t killAfter) {
        Run run;
        ChildProcess child([&](const ChildProcess::Report& report) {
            RunClient(content(), data(), seed, commands, settle, report);
        });
        ChildReport r;
        while (child.Next(r)) {
            run.reports.push_back(r);
            if (r.kind == kStarted) {
                run.startSerial = r.value;
                run.player = rt::Guid::FromByteArray(r.id);
            }
            if (r.kind == kBalance) run.balances.push_back(r.value);
            if (r.kind == kApplied) run.lastApplied = r.value;
            if (r.kind == kSettled) run.settled = r.value;
            if (r.kind == kBroken) run.broken = true;
            if (killAfter > 0 && run.reports.size() == killAfter && !run.killed) {
                child.Kill();
                run.killed = true;
            }
        }
        run.status = child.Wait();
        return run;
    }

    TempFolder folder_;
    std::optional<PeerProcess> peer_;
};

TEST_F(CommandDurabilityTest, EveryCommandReportedAppliedReachesTheBackEndThroughRandomKills) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    // A clean first start: a kill while the player is being made is another matter.
    Run first = RunChild(rng(), 5, true, 0);
    ASSERT_EQ(first.status, 0);
    ASSERT_TRUE(first.player && first.startSerial && !first.balances.empty());
    ASSERT_EQ(*first.startSerial, kStartUpCommands);
    const rt::Guid player = *first.player;
    const std::int32_t initialBalance = first.balances.front();
    std::int32_t reported = first.lastApplied;

    int away = 0;
    int awayInBlock = 0;
    int beforeStarted = 0;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        // Random, but at least once in every five rounds.
        if (round % 5 == 0) awayInBlock = 0;
        const bool batchesAway = round % 5 == 4 ? awayInBlock == 0 || rng() % 2 == 1 : rng() % 2 == 1;
        away += batchesAway;
        awayInBlock += batchesAway;
        SCOPED_TRACE("round " + std::to_string(round) + (batchesAway ? ", back-end away" : ""));
        peer_->SetBatchesAway(batchesAway);
        // Anywhere from the first frames of the start-up to well into the play.
        const std::size_t killAfter = 1 + rng() % 60;
        Run run = RunChild(rng(), 1000, false, killAfter);
        EXPECT_TRUE(run.killed);
        EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "status " << run.status;
        EXPECT_FALSE(run.broken);
        if (run.player) {
            EXPECT_EQ(*run.player, player);
        }
        // Every run continues where the last one left off: nothing reported is lost, nothing replays twice.
        if (run.startSerial) {
            EXPECT_GE(*run.startSerial, reported);
        }
        if (!run.startSerial) ++beforeStarted;
        reported = std::max(reported, run.lastApplied);
        if (HasFatalFailure() || run.broken) return;
    }
    EXPECT_GE(away, 4);

    peer_->SetBatchesAway(false);
    Run last = RunChild(rng(), 0, true, 0);
    ASSERT_EQ(last.status, 0);
    ASSERT_TRUE(last.settled);
    EXPECT_FALSE(last.broken);
    EXPECT_GE(*last.settled, reported);
    peer_->Stop();

    const BackEndPlayer backEnd = ReadBackEnd(backEndData(), player);
    EXPECT_EQ(backEnd.serial, *last.settled);
    // One credit per command of the play, none for a start-up's or a menu load's: every serial the
    // back-end took was applied once. A run killed before its start-up completed may or may not have
    // made its own, one killed before its menu loaded has not made the menu's.
    const std::int32_t startUps = backEnd.serial - (backEnd.balance - initialBalance);
    const int runs = kRounds + 2;
    EXPECT_GE(startUps, (runs - beforeStarted) * kStartUpCommands);
    EXPECT_LE(startUps, runs * kSessionCommands);
    EXPECT_EQ(last.balances.back(), backEnd.balance);
    RecordProperty("killed_before_start_up_completed", beforeStarted);
}

TEST_F(CommandDurabilityTest, ASessionWithTheBackEndAwayReachesItInTheNextSession) {
    Run first = RunChild(1, 3, true, 0);
    ASSERT_EQ(first.status, 0);
    ASSERT_TRUE(first.player && !first.balances.empty());

    // A whole session without the back-end: the commands stay in the log, the player plays on.
    peer_->SetBatchesAway(true);
    Run away = RunChild(2, 10, false, 0);
    ASSERT_EQ(away.status, 0);
    // Each session's start-up and menu make their commands before the play's last.
    const std::int32_t played = 3 + 10;
    EXPECT_EQ(away.lastApplied, played + 2 * kSessionCommands);
    EXPECT_FALSE(away.broken);

    peer_->SetBatchesAway(false);
    Run back = RunChild(3, 0, true, 0);
    ASSERT_EQ(back.status, 0);
    ASSERT_TRUE(back.startSerial && back.settled);
    const std::int32_t all = played + 3 * kSessionCommands;
    EXPECT_EQ(*back.startSerial, all - kMenuLoadCommands) << "the log replays onto the back-end's profile";
    EXPECT_EQ(*back.settled, all);
    peer_->Stop();
    const BackEndPlayer backEnd = ReadBackEnd(backEndData(), *first.player);
    EXPECT_EQ(backEnd.serial, all);
    EXPECT_EQ(backEnd.balance, first.balances.front() + played);
    EXPECT_EQ(back.balances.back(), backEnd.balance);
}

}  // namespace
}  // namespace fox::peers::testing
