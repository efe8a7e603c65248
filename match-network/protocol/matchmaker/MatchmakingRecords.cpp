/*
 * Seats players in the teams of a match and keeps its statistics in step. The constructor draws
 * the game mode and the first player's team and creates the empty teams; FillTeam and Leave then
 * change the teams and note the change in the stats object that GetStats also returns. Party
 * flattens the teams, and the master and fullness checks rest on it. Nothing here locks, so
 * callers must serialise changes and reads.
 */
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

#include <chrono>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"

namespace fox::matchnet::matchmaker {

MatchmakerMatch::MatchmakerMatch(std::int32_t playersCount, std::int32_t teamsCount,
                                 std::shared_ptr<LeagueConfig> leagueConfig,
                                 std::shared_ptr<ExperienceConfig> expConfig, std::string version,
                                 std::uint8_t mapIndex, std::shared_ptr<GameModesConfig> gameModesConfig,
                                 bool isPvE, bool isHacker)
    : PlayersCount(playersCount),
      Version(std::move(version)),
      _NumberOfTeams(teamsCount),
      _ConcreteStats(std::make_shared<MatchmakerMatchStats>()),
      _MapIndex(mapIndex),
      _GameModesConfig(std::move(gameModesConfig)),
      _Random(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())),
      _LeagueConfig(std::move(leagueConfig)),
      _ExperienceConfig(std::move(expConfig)) {
    // Checked before the draw, since with no modes size() - 1 would wrap round to a huge upper
    // bound.
    if (!_GameModesConfig || _GameModesConfig->GameModes.empty())
        throw std::invalid_argument("A match needs a GameModesConfig with at least one game mode");
    const auto& modes = _GameModesConfig->GameModes;
    // For modes {1, 4} the draw gives position 0 or 1, and _GameMode becomes the byte found there,
    // 1 or 4, not the position.
    _GameMode = modes[std::uniform_int_distribution<std::size_t>(0, modes.size() - 1)(_Random)];
    // Without teams the range would run from 0 to -1, which the distribution does not allow, so 0
    // is stored; FillTeam then throws because Teams is empty.
    _MasterTeam =
        teamsCount <= 0 ? 0 : std::uniform_int_distribution<std::int32_t>(0, teamsCount - 1)(_Random);
    core::ConsoleLog::Log("Version " + Version + " Last filled team is " + std::to_string(_MasterTeam));
    Stats = _ConcreteStats;
    for (std::int32_t i = 0; i < teamsCount; ++i)
        Teams.push_back(std::make_shared<MatchmakerTeam>(static_cast<std::uint8_t>(i)));
    IsPvE = isPvE;
    IsHacker = isHacker;
}

std::vector<std::shared_ptr<FGMatchmakerRequest>> MatchmakerMatch::Party() const {
    std::vector<std::shared_ptr<FGMatchmakerRequest>> out;
    for (const auto& team : Teams)
        if (team) out.insert(out.end(), team->Players.begin(), team->Players.end());
    return out;
}

std::shared_ptr<FGMatchmakerRequest> MatchmakerMatch::Master() const {
    // Searches team by team in index order, so the master need not sit in _MasterTeam. Once a
    // leaving master is a bot or gone, the next human found takes over.
    for (const auto& p : Party())
        if (p && !p->IsBot) return p;
    return nullptr;
}

bool MatchmakerMatch::IsFull() const {
    return static_cast<std::int32_t>(Party().size()) == PlayersCount || MatchWithBots;
}

void MatchmakerMatch::FillTeam(const std::shared_ptr<FGMatchmakerRequest>& request) {
    if (Teams.empty()) throw std::out_of_range("FillTeam: the match has no teams");
    std::size_t index = 0;
    if (_ConcreteStats->PlayersInRoom < 1) {
        index = static_cast<std::size_t>(_MasterTeam);
        if (index >= Teams.size()) throw std::out_of_range("FillTeam: the master team is out of range");
    } else {
        // Ties go to the lower index. With two teams and _MasterTeam 1, the first player joins
        // team 1, the next two join team 0 (sizes 0 and 1, then 1 and 1), and the fourth joins
        // team 1 (sizes 2 and 1).
        for (std::size_t i = 1; i < Teams.size(); ++i)
            if (Teams[i]->Players.size() < Teams[index]->Players.size()) index = i;
    }
    Teams[index]->Players.push_back(request);
    _ConcreteStats->PlayersInRoom += 1;
    _ConcreteStats->Teams = Teams;
    _ConcreteStats->LastClientId = request ? request->ClientId : std::string();
    _ConcreteStats->Connected = true;
    _ConcreteStats->MapIndex = _MapIndex;
    _ConcreteStats->ModeIndex = _GameMode;
}

void MatchmakerMatch::Leave(const rt::Guid& id, bool announce) {
    for (const auto& team : Teams) {
        for (auto it = team->Players.begin(); it != team->Players.end(); ++it) {
            if (!*it || (*it)->PlayerId != id) continue;
            // An announced leave keeps the seat and turns it into a bot, so team sizes and stats
            // stay as they are. Otherwise the seat is freed. An unknown id changes nothing.
            if (announce) {
                (*it)->IsBot = true;
                return;
            }
            // Copied first because erase may destroy the request. The return after it matters too,
            // as erase invalidates the iterator.
            const std::string clientId = (*it)->ClientId;
            team->Players.erase(it);
            _ConcreteStats->PlayersInRoom -= 1;
            _ConcreteStats->LastClientId = clientId;
            _ConcreteStats->Teams = Teams;
            _ConcreteStats->Connected = false;
            return;
        }
    }
}

}  // namespace fox::matchnet::matchmaker

FOX_TYPE(fox::matchnet::matchmaker::ClientMatchData)
