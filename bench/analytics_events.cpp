// links: fox_services fox_bench
// The parameter map of one "BattleEnd" event (nine fields, one float) as the event analytics
// integration builds it, in a culture with a decimal comma, against fmt formatting the same values
// into an ordered map; the heap allocations of our side are counted per event.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "bench/support/TimeAgainstBaseline.h"
#include "runtime/Culture.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "services/analytics/FlurryIntegrationService.h"

namespace {

void BM_BattleEndParameterMap_AgainstFmt(benchmark::State& state) {
    fox::rt::Culture::SetCurrent(*fox::rt::Culture::Find("ru-RU"));
    fox::services::analytics::BattleEndEventSignal event;
    event.PlayerLevel = 12;
    event.MatchNumberDay = 3;
    event.MatchResult = "Win";
    event.MVPstannding = 2;
    event.BotsInMatch = 7;
    event.GameMode = "PointCapture";
    event.KDA = 2.5f;
    event.PlayerPowerTotal = 1840;
    event.AverageBattlePower = 17320;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_event",
        [&] {
            const auto parameters =
                fox::services::analytics::FlurryIntegrationService::ConvertToDictionary(event);
            benchmark::DoNotOptimize(parameters.data());
            return static_cast<long long>(parameters.size());
        },
        [&] {
            std::map<std::string, std::string> parameters;
            parameters.emplace("PlayerLevel", fmt::format("{}", event.PlayerLevel));
            parameters.emplace("MatchNumberDay", fmt::format("{}", event.MatchNumberDay));
            parameters.emplace("MatchResult", *event.MatchResult);
            parameters.emplace("MVPstannding", fmt::format("{}", event.MVPstannding));
            parameters.emplace("BotsInMatch", fmt::format("{}", event.BotsInMatch));
            parameters.emplace("GameMode", *event.GameMode);
            std::string kda = fmt::format("{:.7g}", event.KDA);
            std::replace(kda.begin(), kda.end(), '.', ',');
            parameters.emplace("KDA", std::move(kda));
            parameters.emplace("PlayerPowerTotal", fmt::format("{}", event.PlayerPowerTotal));
            parameters.emplace("AverageBattlePower", fmt::format("{}", event.AverageBattlePower));
            benchmark::DoNotOptimize(&parameters);
            return static_cast<long long>(parameters.size());
        });
    fox::rt::Culture::SetCurrent(fox::rt::Culture::Invariant());
}

}  // namespace

BENCHMARK(BM_BattleEndParameterMap_AgainstFmt)->UseManualTime();
