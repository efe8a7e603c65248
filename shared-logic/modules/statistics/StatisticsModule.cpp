/*
 * Gathers lifetime statistics from two signals on the bus. OnInjected subscribes the handlers,
 * which then add match results and achievements to the one shared state record. The handlers need
 * a state with its containers in place, as MakeDefaultState builds it, and throw on a null one.
 */
#include "shared-logic/modules/statistics/StatisticsModule.h"

#include "runtime/Nullable.h"
#include "shared-logic/modules/keys/AchievementAddedSignal.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"

namespace fox::shared {

namespace {

// A missing key starts at the amount.
template <class Map, class K>
void AddTo(rt::Nullable<Map>& map, const K& key, std::int32_t amount) {
    // Only the map itself must exist; operator[] creates a missing key.
    if (map.IsNull()) throw rt::NullReferenceException();
    (*map)[key] += amount;
}

}  // namespace

StatisticsModule::~StatisticsModule() = default;

StatisticsModuleState& StatisticsModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

void StatisticsModule::OnInjected() {
    if (!_SignalBus) return;
    // Dropping the old links first keeps a repeated injection from subscribing each handler twice,
    // which would count each match double.
    _links.Reset();
    _links += _SignalBus->Subscribe<&StatisticsModule::OnEndGamePlayerStatistic>(this);
    _links += _SignalBus->Subscribe<&StatisticsModule::OnAchievementAdded>(this);
}

void StatisticsModule::MakeDefaultState() {
    State = std::make_shared<StatisticsModuleState>();
    // The containers are made empty rather than left null, because the handlers throw on a null
    // one.
    State->Achievements.Emplace();
    State->PlayedMatchType.Emplace();
    State->PlayedMatchResults.Emplace();
    State->MatchStatisticsHistory.Emplace();
    State->PlayedMap.Emplace();
}

void StatisticsModule::OnEndGamePlayerStatistic(const EndGamePlayerStatisticSharedLogicSignal& signal) {
    StatisticsModuleState& s = Checked();
    if (!signal.MatchStatistic) throw rt::NullReferenceException();
    const MatchStatistic& match = *signal.MatchStatistic;
    s.MatchCount += 1;
    s.Kills += match.Kills;
    s.Deaths += match.Deaths;
    AddTo(s.PlayedMap, match.Map, 1);
    AddTo(s.PlayedMatchType, match.MatchType, 1);
    AddTo(s.PlayedMatchResults, match.Result, 1);
    if (s.MatchStatisticsHistory.IsNull()) throw rt::NullReferenceException();
    auto& history = *s.MatchStatisticsHistory;
    // Makes room before adding, so the oldest match goes first. With a capacity of 10, a history
    // of 9 grows to 10; at 10, the front entry is erased and the new one brings it back to 10.
    if (history.size() > MATCH_HISTORY_CAPACITY - 1) history.erase(history.begin());
    history.push_back(signal.MatchStatistic);
}

void StatisticsModule::OnAchievementAdded(const AchievementAddedSignal& signal) {
    StatisticsModuleState& s = Checked();
    // Counts add up per type: lines of 2 and 3 for the same type raise its total by 5.
    for (const AchievementKeysData& line : signal.Achievements) AddTo(s.Achievements, line.Type, line.Count);
}

template const rt::Type& calls::ModuleClass<StatisticsModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::StatisticsModule)
