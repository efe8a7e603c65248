#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"

namespace fox::backend::conflict {

// The deployed points of interest, shared between threads; the list only grows. Team names compare
// exactly, and a null team matches only a null OwnerTeam.
class DeployedPointsOfInterest {
public:
    using Clock = std::function<rt::DateTime()>;
    // `now`: the current UTC time; the system clock when empty.
    explicit DeployedPointsOfInterest(Clock now = {});

    // A null point is ignored; with `skipExpired`, so is one whose NextDeploy lies before now. No
    // duplicate check.
    void AddDeployed(const std::shared_ptr<PointOfInterest>& poi, bool skipExpired);
    std::shared_ptr<PointOfInterest> GetTeamPoi(const rt::Nullable<std::string>& poiId,
                                                const rt::Nullable<std::string>& team) const;
    bool HasTeamPoi(const rt::Nullable<std::string>& poiId, const rt::Nullable<std::string>& team) const;
    std::vector<std::shared_ptr<PointOfInterest>> GetTeamPois(const rt::Nullable<std::string>& team) const;
    // The number of stored points.
    std::size_t Count() const;

private:
    Clock now_;
    mutable std::mutex lock_;
    std::vector<std::shared_ptr<PointOfInterest>> points_;
};

// The back-end's placement strategy: the node a point is to be deployed on.
class IPointOfInterestNodePicker {
public:
    virtual ~IPointOfInterestNodePicker() = default;
    virtual std::shared_ptr<NodeState> PickNode(const GlobalConflictState& conflictState,
                                                const rt::Nullable<std::string>& team,
                                                const PointOfInterest& point,
                                                const DeployedPointsOfInterest& occupiedPoints) = 0;
};

}  // namespace fox::backend::conflict
