#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "runtime/Nullable.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

// The global conflict's state in the peer's database: each conflict's players (their records, with
// the points they are ranked by beside them), each team's deployed points of interest, and the
// developer's settings (the conflict started in its place, the clock's shift). Every statement is
// bound.
class ConflictStore {
public:
    using PlayerState = backend::conflict::PlayerState;
    using PointOfInterest = backend::conflict::PointOfInterest;
    using GlobalConflictState = backend::conflict::GlobalConflictState;

    explicit ConflictStore(SQLite::Database& db);

    std::shared_ptr<PlayerState> FindPlayer(const std::string& conflictId, const std::string& playerId);
    // Inserts or replaces the player's row.
    void SavePlayer(const PlayerState& player);
    // Every player of a conflict, of one team when `team` is given.
    std::vector<std::shared_ptr<PlayerState>> Players(const std::string& conflictId,
                                                      const std::optional<std::string>& team);
    // Players ranked by donation (or win) points, most first, the earlier registration first among
    // equals; `offset` and `count` select a page.
    enum class Ranking { Donation, WinPoints };
    std::vector<std::shared_ptr<PlayerState>> Top(const std::string& conflictId,
                                                  const std::optional<std::string>& team, Ranking ranking,
                                                  std::int64_t offset, std::int64_t count);
    // The 1-based place of the player in that ranking; 0 when it has none.
    std::int64_t Position(const std::string& conflictId, const std::string& playerId,
                          const std::optional<std::string>& team, Ranking ranking);
    // Every player's name in every conflict.
    void SetName(const std::string& playerId, const std::string& name);

    // A team's deployed copy of a point of interest, keyed by the point's id and the deploying team.
    std::shared_ptr<PointOfInterest> FindDeployment(const std::string& conflictId, const std::string& poiId,
                                                    const std::string& team);
    void SaveDeployment(const std::string& conflictId, const PointOfInterest& point);
    std::vector<std::shared_ptr<PointOfInterest>> Deployments(const std::string& conflictId);

    // The conflict a developer started in place of the content's; null when none.
    std::shared_ptr<GlobalConflictState> StartedConflict();
    void SetStartedConflict(const GlobalConflictState& state);
    std::int64_t ClockShiftTicks();
    void SetClockShiftTicks(std::int64_t ticks);

private:
    rt::Bytes Setting(const char* key);
    void SetSetting(const char* key, const rt::Bytes& value);

    SQLite::Database& db_;
};

}  // namespace fox::peers
