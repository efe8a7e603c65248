/*
 * Collects each unit's rating points from snapshots and turns them into a ranking when the match
 * ends. EndGameSignal has to come before StandUpSignal, since OnEndGame fills the ranking, team
 * place and result that OnStandUp passes on. OnLeave and OnStandUp share one flag: once either has
 * set it, the shared rules get no further updates. GetPoints, GetKills and GetPosition read the
 * live tables, while LocalUserRating answers only from the last ranking built.
 */
#include "battle/modes/rating/RatingGameContextService.h"

#include <algorithm>

#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/signals/LeaveSignals.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"

namespace fox::battle::modes {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {
// Fewer spawned units than this are logged as an error, but the ranking is still built from those
// present.
constexpr std::size_t kFullMatch = 10;
}

void RatingGameContextService::Load() {
    matchnet::SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& s) {
        if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
    });
    _SignalBus->Subscribe<EndGameSignal>([this](const EndGameSignal& s) { OnEndGame(s); }, this);
    _SignalBus->Subscribe<StandUpSignal>([this](const StandUpSignal&) { OnStandUp(); }, this);
    _SignalBus->Subscribe<ForceLeaveClickSignal>([this](const ForceLeaveClickSignal&) { OnLeave(); }, this);
}

void RatingGameContextService::OnSnapshot(const ModeSnapshotLists& restored) {
    if (!restored.RatingDataSnapshots) return;
    // Counts only usable entries, so a skipped one does not shift the slots of those after it.
    std::size_t at = 0;
    for (const auto& entry : *restored.RatingDataSnapshots) {
        if (!entry || !entry->Id) continue;
        const std::int32_t id = entry->Id->Id;
        if (at == _PointsSlots.size()) _PointsSlots.push_back(_PointsByPlayer.end());
        auto& slot = _PointsSlots[at++];
        // The end() test must come first, since an end iterator has no key to read. When the order
        // holds, the slot already points at the unit's entry and no lookup is needed; if ids 7, 9
        // arrive next as 9, 7, both keys mismatch and both slots are looked up again. try_emplace
        // finds an existing unit without resetting it.
        if (slot == _PointsByPlayer.end() || slot->first != id)
            slot = _PointsByPlayer.try_emplace(id, 0).first;
        slot->second = entry->Points.value_or(0);
    }
}

void RatingGameContextService::CreateRatings() {
    auto groups =
        _Context ? _Context->GetDataGroups<SpawnDataGroup>() : std::vector<std::shared_ptr<SpawnDataGroup>>();
    if (groups.size() < kFullMatch)
        _Logger->LogError("By some reasons only " + std::to_string(groups.size()) + " units spawned.");
    const PlayerPerformanceMap* performance = _PlayerPerformance ? _PlayerPerformance->Data().get() : nullptr;
    // A reference into the shared object, so those who hold the result of Data() see the new
    // ranking.
    auto& ratings = _ratings->Ratings;
    ratings.clear();
    std::vector<std::pair<UnitRatingData, std::int32_t>> made;
    for (const auto& g : groups) {
        if (!g) continue;
        UnitRatingData r;
        // A group without an id gets -1, which normally matches no points or performance entry, so
        // it is ranked with 0 points.
        const std::int32_t id = g->IdIntData ? g->IdIntData->Id : -1;
        auto points = _PointsByPlayer.find(id);
        r.Points = points == _PointsByPlayer.end() ? 0 : points->second;
        r.Name = g->NameData && g->NameData->Name ? *g->NameData->Name : std::string();
        r.IsAlly = g->TeamData && g->TeamData->IsAlly();
        r.IsLocalPlayer = g->LocalData && g->DriverData &&
                          IsPlayerUnit(g->LocalData->IsLocal(), g->DriverData->DriverType,
                                       g->CurrentClientData && g->CurrentClientData->IsCurrent());
        r.AvatarId = g->AvatarData ? g->AvatarData->AvatarId : 0;
        if (const auto* p = performance ? performance->Find(id) : nullptr) {
            r.Kills = p->Kills;
            r.Deaths = p->Deaths;
            r.Assists = p->Assists;
        }
        // The id travels with its record so that the sort moves both together.
        made.emplace_back(std::move(r), id);
    }
    // Stable: equal points keep the spawn order.
    std::stable_sort(made.begin(), made.end(),
                     [](const auto& a, const auto& b) { return a.first.Points > b.first.Points; });
    // Ids runs parallel to Ratings: the same index means the same unit in both, so they must be
    // cleared and filled together.
    _ratings->Ids.clear();
    for (auto& [r, id] : made) {
        ratings.push_back(std::move(r));
        _ratings->Ids.push_back(id);
    }
    // Kept as an index, not a pointer, because the vector is refilled on each build; the old index
    // has to go first, as the new ranking may hold no local player.
    _LocalUserRating.reset();
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        // Places start at 1 and are not shared: 30, 20 and 20 points give places 1, 2 and 3.
        ratings[i].Place = static_cast<std::int32_t>(i + 1);
        if (ratings[i].IsLocalPlayer && !_LocalUserRating) _LocalUserRating = i;
    }
}

void RatingGameContextService::OnEndGame(const EndGameSignal& signal) {
    // Set before the early return below, so a later leave counts as leaving the end screens even
    // when no local rating was found.
    ended_ = true;
    CreateRatings();
    const UnitRatingData* local = LocalUserRating();
    if (!local) {
        _Logger->LogError("Local player rating is null!");
        return;
    }
    // Counts allies in ranking order up to the local player: for enemy, ally, local player the
    // overall place is 3 and the team place 2. Comparing addresses works because local points into
    // the same vector.
    std::int32_t place = 0;
    for (const auto& r : _ratings->Ratings) {
        if (!r.IsAlly) continue;
        ++place;
        if (&r == local) break;
    }
    teamPlace_ = place;
    // Without a winner index the result stays a draw; otherwise it is a win only when the index
    // equals the allied team's id.
    _ratings->MatchResult = shared::MatchResult::Draw;
    if (signal.WinnerTeamIndex)
        _ratings->MatchResult = *signal.WinnerTeamIndex == (_Teams ? _Teams->AlliedTeamId : 0)
                                    ? shared::MatchResult::Win
                                    : shared::MatchResult::Lose;
}

void RatingGameContextService::OnStandUp() {
    auto league = CurrentLeague ? CurrentLeague() : nullptr;
    // Without a local rating there is nothing to score: the shared rules hear nothing, the screens
    // still get the ranking and the result. They hear of a battle once, and nothing after a leave.
    if (const UnitRatingData* local = Hosted() && !scored_ ? LocalUserRating() : nullptr) {
        // Set before the signals fire, so that another stand-up, even one raised by their
        // handlers, cannot send the updates twice.
        scored_ = true;
        auto leagueSignal = std::make_shared<shared::UpdateLeagueScoresSharedLogicSignal>();
        leagueSignal->Place = teamPlace_;
        leagueSignal->MatchResult = _ratings->MatchResult;
        _SignalBus->FireSignal(leagueSignal);
        auto statistic = std::make_shared<shared::MatchStatistic>();
        statistic->Map = _MatchData ? _MatchData->GameMapIndex : 0;
        statistic->MatchType = _MatchData ? _MatchData->GameModeIndex : 0;
        statistic->Result = _ratings->MatchResult;
        statistic->Kills = local->Kills;
        statistic->Deaths = local->Deaths;
        statistic->Assists = local->Assists;
        auto statisticSignal = std::make_shared<shared::EndGamePlayerStatisticSharedLogicSignal>();
        statisticSignal->MatchStatistic = statistic;
        _SignalBus->FireSignal(statisticSignal);
    }
    // Lies outside the scored_ check, so the screens are told at each stand-up, also after a leave
    // or in an offline match.
    EndGameRatingsSignal ratings;
    ratings.MatchResult = static_cast<std::int32_t>(_ratings->MatchResult);
    ratings.Ratings = _ratings->Ratings;
    // The end screens take the league by number; the client data holds no league yet.
    ratings.League = 0;
    _SignalBus->FireSignal(ratings);
}

void RatingGameContextService::OnLeave() {
    // Once the match is over, leaving the end screens is no leave.
    if (!ended_) scored_ = true;
}

const UnitRatingData* RatingGameContextService::LocalUserRating() const {
    // Points into the ranking vector and is good only until CreateRatings runs again.
    return _LocalUserRating ? &_ratings->Ratings[*_LocalUserRating] : nullptr;
}

std::int32_t RatingGameContextService::GetPoints(std::int32_t unitId) const {
    auto it = _PointsByPlayer.find(unitId);
    return it == _PointsByPlayer.end() ? 0 : it->second;
}

std::int32_t RatingGameContextService::GetKills(std::int32_t unitId) const {
    // Reads the performance data directly, so the count can move on after the ranking was built;
    // an unknown unit has 0.
    const PlayerPerformanceMap* performance = _PlayerPerformance ? _PlayerPerformance->Data().get() : nullptr;
    const auto* p = performance ? performance->Find(unitId) : nullptr;
    return p ? p->Kills : 0;
}

// Equal points share a position, unlike Place in the ranking: 30, 20 and 20 points give 1, 2 and
// 2. A unit without an entry is placed as if it had 0 points.
std::int32_t RatingGameContextService::GetPosition(std::int32_t unitId) const {
    const std::int32_t points = GetPoints(unitId);
    std::int32_t above = 0;
    for (const auto& [id, p] : _PointsByPlayer)
        if (p > points) ++above;
    return 1 + above;
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::RatingGameContextService)
