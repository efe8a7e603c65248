/*
 * Declares the conflict operations as abstract interfaces, grouped by subject, and a struct that
 * bundles one pointer to each group. Calls return void, and results arrive through the callback,
 * so a caller cannot use a result on the line after the call. Callbacks are passed by value and
 * can be moved into longer-lived storage, but strings, decimals and shared pointers come by const
 * reference: an implementation that finishes after returning must copy what it still needs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/ConflictResult.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "backend/records/conflict/TeamPlayersStat.h"
#include "runtime/Decimal.h"

namespace fox::backend::conflict {

// The groups of the conflict's API. Every operation reports its outcome once through the callback it
// is given last; a callback without a value only says the operation is done. The back-end implements
// them; the client holds the shapes only (the call numbers are GlobalConflictApiTypes).
template <class T>
using ApiCallback = std::function<void(T)>;
using ApiDone = std::function<void()>;

// The lookup takes no conflict id, unlike GetPlayer or GetResult; its result is a shared pointer,
// so the type also allows null.
class IConflictsSchedule {
public:
    virtual ~IConflictsSchedule() = default;
    virtual void GetCurrentConflict(ApiCallback<std::shared_ptr<GlobalConflictState>> callback) = 0;
};

// The ids are all plain strings and their order varies: Register takes the conflict first,
// GetPlayer the user first. Swapped arguments compile, so check the order at each call.
class IPlayers {
public:
    virtual ~IPlayers() = default;
    virtual void SetName(const std::string& userId, const std::string& name, ApiDone callback) = 0;
    virtual void Register(const std::string& conflictId, const std::string& userId, const std::string& teamId,
                          ApiCallback<std::shared_ptr<PlayerState>> callback) = 0;
    virtual void GetPlayer(const std::string& userId, const std::string& conflictId,
                           ApiCallback<std::shared_ptr<PlayerState>> callback) = 0;
    virtual void GetTeamPlayersStat(const std::string& conflict,
                                    ApiCallback<std::shared_ptr<TeamPlayersStat>> callback) = 0;
};

class IDonationStage {
public:
    virtual ~IDonationStage() = default;
    // Neither a conflict nor a team is passed, so an implementation has to work out from the user
    // where the amount belongs.
    virtual void Donate(const std::string& userId, std::int32_t amount, ApiDone callback) = 0;
};

class IBattle {
public:
    virtual ~IBattle() = default;
    // `winMod` and `loseMod` are neighbours of the same type, so the compiler does not catch a
    // swap. The outcome itself is in `win`.
    virtual void RegisterBattleResult(const std::string& playerId, std::int32_t nodeId, bool win,
                                      const rt::Decimal& winMod, const rt::Decimal& loseMod,
                                      ApiDone callback) = 0;
};

// Donations and win points each have a pair of calls: one reports a single user's position as a
// number, the other a page of players. The position calls narrow to a team by the `myTeamOnly`
// flag, the page calls by an explicit team string.
class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;
    using Top = std::vector<std::shared_ptr<PlayerState>>;
    virtual void GetDonationTopMyPosition(const std::string& userId, bool myTeamOnly,
                                          const std::string& conflictId,
                                          ApiCallback<std::int64_t> callback) = 0;
    virtual void GetDonationTop(const std::string& conflictId, const std::string& team, std::int32_t page,
                                std::int32_t pageSize, ApiCallback<Top> callback) = 0;
    virtual void GetWinPointsTopMyPosition(const std::string& userId, bool myTeamOnly,
                                           const std::string& conflictId,
                                           ApiCallback<std::int64_t> callback) = 0;
    virtual void GetWinPointsTop(const std::string& conflictId, const std::string& teamId, std::int32_t page,
                                 std::int32_t pageSize, ApiCallback<Top> callback) = 0;
};

class IConflictResults {
public:
    virtual ~IConflictResults() = default;
    virtual void GetResult(const std::string& conflictId,
                           ApiCallback<std::shared_ptr<S::ConflictResult>> callback) = 0;
};

class IPointOfInterest {
public:
    virtual ~IPointOfInterest() = default;
    virtual void GetTeamPointsOfInterest(
        const std::string& conflictId, const std::string& teamId,
        ApiCallback<std::vector<std::shared_ptr<PointOfInterest>>> callback) = 0;
    // Here `nodeId` stands between the team and the point's id, which keeps those two strings from
    // being swapped unnoticed; the three strings before it have no such guard.
    virtual void DeployPointOfInterest(const std::string& conflictId, const std::string& playerId,
                                       const std::string& team, std::int32_t nodeId, const std::string& poiId,
                                       ApiCallback<bool> callback) = 0;
};

class IDebug {
public:
    virtual ~IDebug() = default;
    virtual void AddTime(std::int32_t secondsToAdd, ApiDone callback) = 0;
    // The two StartConflict overloads differ only in the first argument, an id or a whole state
    // object, and both report a string. A concrete class must override both.
    virtual void StartConflict(const std::string& id, ApiCallback<std::string> callback) = 0;
    virtual void StartConflict(const std::shared_ptr<GlobalConflictState>& prototype,
                               ApiCallback<std::string> callback) = 0;
    virtual void ListConflictPrototypes(ApiCallback<std::vector<std::string>> callback) = 0;
};

// The groups a caller works with; all empty until someone sets them.
struct GlobalConflictApi {
    // Test a group's pointer before calling through it, since each is set separately and some may
    // be empty. Copying the struct copies the pointers, so both copies use the same group objects.
    std::shared_ptr<IConflictsSchedule> ConflictsScheduleApi;
    std::shared_ptr<IPlayers> PlayersApi;
    std::shared_ptr<IDonationStage> DonationApi;
    std::shared_ptr<IBattle> BattleApi;
    std::shared_ptr<ILeaderboards> LeaderboardsApi;
    std::shared_ptr<IConflictResults> ConflictResultsApi;
    std::shared_ptr<IPointOfInterest> PointOfInterestApi;
    std::shared_ptr<IDebug> DebugApi;
};

}  // namespace fox::backend::conflict
