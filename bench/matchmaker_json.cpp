// links: fox_match_protocol
// The matchmaker's JSON: writing and reading a host message with a 2-team, 10-player match (each
// player's inventory as Base64), against nlohmann-json's own dump and parse of the same document,
// both timed in each iteration; "ratio" is ours over the baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "match-network/protocol/matchmaker/MatchmakerMessageSerializer.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/Json.h"

namespace {

namespace mm = fox::matchnet::matchmaker;
using Host = mm::ServerHostMatch<mm::FGMatchmakerRequest, mm::MatchmakerMatch>;

// The inventory bytes come from a fixed seed and repeat on each run, while the ids and
// registration times are new each time, so two runs write documents that differ in those fields.
Host TenPlayerMatch() {
    auto config = std::make_shared<mm::GameModesConfig>();
    config->GameModes = {1, 2};
    auto match = std::make_shared<mm::MatchmakerMatch>(10, 2, std::make_shared<mm::LeagueConfig>(),
                                                       std::make_shared<mm::ExperienceConfig>(), "1.0.0", 3,
                                                       config, false, false);
    std::mt19937 random(7);
    for (int i = 0; i < 10; ++i) {
        auto p = std::make_shared<mm::FGMatchmakerRequest>();
        p->PlayerId = fox::rt::Guid::NewGuid();
        p->RegTime = fox::rt::DateTime::UtcNow();
        p->ClientId = "client-" + std::to_string(i);
        p->Nickname = "Player " + std::to_string(i);
        p->AvatarId = i;
        // The figures grow with the index: player 3 gets 3600, 3, 4500 and 2700, and player 0 gets
        // all zeros.
        p->Experience =
            std::make_shared<mm::ExperienceData>(mm::ExperienceData{1200 * i, i, 1500 * i, 900 * i});
        p->AvailableLevelIndex = {0, 1, 2, 3};
        p->AvailableMods = {1, 2};
        p->UnitServerData = std::make_shared<mm::UnitServerData>();
        p->UnitServerData->UnitId = "UNIT_client-" + std::to_string(i);
        // 600 bytes divide evenly by 3, so each inventory becomes 800 Base64 characters without
        // padding, about 8000 for the ten players.
        p->UnitServerData->Inventory.resize(600);
        for (auto& b : p->UnitServerData->Inventory) b = static_cast<std::uint8_t>(random());
        p->LeagueData = std::make_shared<mm::LeagueData>(mm::LeagueData{true, 2, 3, 140});
        p->ExpRestrictionsData = std::make_shared<mm::ExpRestrictionsData>();
        p->Version = "1.0.0";
        p->GamesPlayed = 40 + i;
        p->FirstExperienceFactor = 0.25f;
        match->FillTeam(p);
    }
    Host host;
    host.Match = match;
    return host;
}

void BM_MatchDocumentAgainstNlohmann(benchmark::State& state) {
    const Host host = TenPlayerMatch();
    // Written once outside the timing. The baseline parses this same text in each iteration,
    // whereas our side writes its own text again before reading it.
    const std::string document = host.ToJson();
    auto& serializer = mm::MatchmakerMessageSerializer::Instance();
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, baseline{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string text = host.ToJson();
        // The span borrows the characters of text, so text has to stay alive and unchanged until
        // Deserialize returns.
        auto back = serializer.Deserialize(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        benchmark::DoNotOptimize(back);
        // One reading ends our interval and starts the baseline's. The locals of both sides are
        // destroyed at the end of the loop body, after t2, so releasing them is in neither figure.
        const auto t1 = Clock::now();
        auto parsed = nlohmann::json::parse(document);
        std::string dumped = parsed.dump();
        benchmark::DoNotOptimize(dumped);
        const auto t2 = Clock::now();
        ours += t1 - t0;
        baseline += t2 - t1;
        // The time reported for the benchmark is ours alone; the baseline shows up just in the
        // counters.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / n;
    state.counters["nlohmann_us"] = std::chrono::duration<double, std::micro>(baseline).count() / n;
    // Total over total, not a mean of per-iteration ratios: 30 ms against 60 ms gives 0.5, and a
    // value below 1 means ours was faster.
    state.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(baseline).count();
    state.counters["bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_MatchDocumentAgainstNlohmann)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
