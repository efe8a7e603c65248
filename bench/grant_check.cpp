// links: fox_peers
// The back-end peer's handling of the main job's end-of-match batch (the battle's end, the league,
// the statistics, a used first-aid kit and the keys) checked against the grant table, the match
// host's report read from the store and spent, against the same batch handled unchecked, in the same
// run: the replay on the player's warm engine, the state hash, the profile written in one
// transaction (checked: with the report's spending, and its log line once committed) to a database
// file as the peer keeps it. Each iteration builds two warm engines over the same profile and stores
// a fresh report (untimed: the peer keeps it in memory as it arrives), then times the two in turn,
// alternating which goes first. Before each, untimed, the player's row is given back the profile
// before the batch, as the peer's row holds it: a row written again with the bytes it holds costs
// the database nothing, which the side written second would otherwise enjoy. The write-ahead log is
// checkpointed untimed every kCheckpointEvery iterations, not by whichever commit crosses the
// threshold. The counter "ratio" is checked over
// unchecked; "replay_ratio" compares the replays alone.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "peers/backend/GrantCheck.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/backend/PeerDefinitions.h"
#include "peers/backend/ProfileStore.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"

namespace {

using namespace fox;
using Clock = std::chrono::steady_clock;

const std::filesystem::path kContent = std::filesystem::path(FOX_SOURCE_DIR) / "content";
const rt::Guid kPlayer = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const std::int64_t kNow = rt::DateTime(2026, 5, 4, 12, 0, 0).Ticks();
constexpr int kCheckpointEvery = 256;

std::shared_ptr<shared::Command> Routed(std::int32_t serial,
                                        std::shared_ptr<shared::ISharedLogicSignal> signal) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::move(signal);
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = shared::CommandCode::Of<S::SignalsRouterModule_ProcessSignal>();
    envelope->CommandData = shared::Serializer::Serialize(record);
    auto command = std::make_shared<shared::Command>();
    command->SerialNumber = serial;
    command->Timestamp = kNow - 60'000'000 + serial;
    command->SerializedCommandData = shared::Serializer::Serialize(envelope);
    return command;
}

// The batch the main job sends when a won match on map 1 in mode 2 ends, after one batch before it.
std::vector<std::shared_ptr<shared::Command>> EndOfMatchBatch() {
    const auto result = shared::MatchResult::Win;
    auto end = std::make_shared<shared::EndBattleSharedLogicSignal>();
    end->BattleEndData = std::make_shared<shared::BattleEndData>();
    end->BattleEndData->MapIndex = 1;
    end->BattleEndData->ModeIndex = 2;
    end->BattleEndData->MatchResult = static_cast<std::int32_t>(result);
    end->BattleEndData->Amount = 1;
    auto statistic = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
    statistic->MatchStatistic = std::make_shared<shared::MatchStatistic>();
    statistic->MatchStatistic->Kills = 3;
    statistic->MatchStatistic->Deaths = 1;
    statistic->MatchStatistic->Assists = 2;
    statistic->MatchStatistic->Map = 1;
    statistic->MatchStatistic->MatchType = 2;
    statistic->MatchStatistic->Result = result;
    return {
        Routed(2, end),
        Routed(3, std::make_shared<shared::UpdateLeagueScoresSharedLogicSignal>(2, result)),
        Routed(4, statistic),
        Routed(5,
               std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("AIDKIT_SMALL"), -1)),
        Routed(6, std::make_shared<shared::AddAchievementKeysSharedLogicSignal>(
                      std::vector<shared::protocol::PointType>{shared::protocol::PointType::FirstBlood},
                      result, 2, false)),
    };
}

peers::link::MatchReport Report() {
    peers::link::MatchReport report;
    report.MatchId = "match-1";
    report.Map = 1;
    report.Mode = 2;
    peers::link::MatchReportParticipant me;
    me.PlayerId = kPlayer;
    me.Kills = 3;
    me.Deaths = 1;
    me.Assists = 2;
    me.Result = shared::MatchResult::Win;
    me.Achievements = {shared::protocol::PointType::FirstBlood};
    me.TeamSize = 5;
    report.Participants.push_back(me);
    return report;
}

// A fresh folder for the peer's database, removed with it.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-grant-check-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_EndOfMatchBatch_CheckedAgainstUnchecked(benchmark::State& state) {
    const peers::PeerDefinitions definitions(kContent / "definitions", 1);
    const BenchFolder folder;
    peers::ProfileStore store(folder.path());
    peers::MatchReportStore reports(store.Database());
    store.Database().exec("pragma wal_autocheckpoint=0");
    const rt::Bytes profile =
        shared::SharedLogicCore(shared::game::DefaultStateFactory().MakeDefaultState(kPlayer),
                                definitions.Rules())
            .SerializedState();
    store.Create(kPlayer, profile, 1, {});
    const auto batch = EndOfMatchBatch();
    // The engine the peer keeps warm between a session's batches: one batch has run on it.
    const auto engine = [&] {
        auto made = std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(profile), definitions.Rules());
        made->ApplyCommands({Routed(1, std::make_shared<shared::SetAvatarIdSharedLogicSignal>(2))});
        made->OnExecuteScheduled().Invoke();
        return made;
    };
    const std::int32_t hash = [&] {
        auto expected = engine();
        expected->ApplyCommands(batch);
        return expected->GetStateControlHash();
    }();

    Clock::duration checkedTime{}, uncheckedTime{}, checkedReplay{}, uncheckedReplay{};
    bool checkedFirst = true;
    int match = 0;
    for (auto _ : state) {
        if (match % kCheckpointEvery == 0) store.Database().exec("pragma wal_checkpoint(TRUNCATE)");
        peers::link::MatchReport report = Report();
        report.MatchId = "match-" + std::to_string(++match);
        reports.Add(report, platform::MessagePackSerializer::Serialize(report), kNow);
        auto checkedEngine = engine();
        auto uncheckedEngine = engine();
        const auto checked = [&] {
            store.SaveProfile(kPlayer, profile);
            const auto t0 = Clock::now();
            peers::GrantContext context;
            context.player = kPlayer;
            context.nowTicks = kNow;
            context.reports = &reports;
            peers::GrantCheck check(context);
            if (auto refused = check.Replay(*checkedEngine, batch))
                state.SkipWithError(refused->text.c_str());
            checkedReplay += Clock::now() - t0;
            if (checkedEngine->GetStateControlHash() != hash)
                state.SkipWithError("the checked replay ended elsewhere");
            const rt::Bytes stored = checkedEngine->SerializedState();
            SQLite::Transaction transaction(store.Database());
            store.SaveAccepted(kPlayer, stored, check.LastCommandTicks());
            check.Commit();
            transaction.commit();
            check.Announce();
            checkedTime += Clock::now() - t0;
        };
        const auto unchecked = [&] {
            store.SaveProfile(kPlayer, profile);
            const auto t0 = Clock::now();
            uncheckedEngine->ApplyCommands(batch);
            uncheckedReplay += Clock::now() - t0;
            if (uncheckedEngine->GetStateControlHash() != hash)
                state.SkipWithError("the replay ended elsewhere");
            const rt::Bytes stored = uncheckedEngine->SerializedState();
            SQLite::Transaction transaction(store.Database());
            store.SaveProfile(kPlayer, stored);
            transaction.commit();
            uncheckedTime += Clock::now() - t0;
        };
        if (checkedFirst) {
            checked();
            unchecked();
        } else {
            unchecked();
            checked();
        }
        checkedFirst = !checkedFirst;
        if (!reports.Unspent(kPlayer).empty())
            state.SkipWithError("the checked batch left its report unspent");
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const auto perBatch = [&](Clock::duration d) {
        return 1e6 * seconds(d) / static_cast<double>(state.iterations());
    };
    state.counters["ratio"] = seconds(checkedTime) / seconds(uncheckedTime);
    state.counters["replay_ratio"] = seconds(checkedReplay) / seconds(uncheckedReplay);
    state.counters["checked_us"] = perBatch(checkedTime);
    state.counters["unchecked_us"] = perBatch(uncheckedTime);
}

BENCHMARK(BM_EndOfMatchBatch_CheckedAgainstUnchecked)->Unit(benchmark::kMillisecond);

}  // namespace
