/*
 * Keeps a list of points behind one mutex and answers lookups by scanning it in the order of
 * adding. The lock covers the list only: lookups return shared pointers to the stored points,
 * whose fields it does not protect.
 */
#include "backend/conflict/DeployedPointsOfInterest.h"

namespace fox::backend::conflict {

DeployedPointsOfInterest::DeployedPointsOfInterest(Clock now) : now_(std::move(now)) {
    // Tests the member, because the parameter has already been moved from.
    if (!now_) now_ = [] { return rt::DateTime::UtcNow(); };
}

void DeployedPointsOfInterest::AddDeployed(const std::shared_ptr<PointOfInterest>& poi, bool skipExpired) {
    if (!poi) return;
    // The clock is called before the lock is taken, so a slow clock does not hold up other
    // threads. A NextDeploy equal to now is still added.
    if (skipExpired && poi->NextDeploy < now_()) return;
    std::lock_guard guard(lock_);
    points_.push_back(poi);
}

// With duplicates, the point added first wins. Entries are dereferenced unchecked because
// AddDeployed keeps nulls out.
std::shared_ptr<PointOfInterest> DeployedPointsOfInterest::GetTeamPoi(
    const rt::Nullable<std::string>& poiId, const rt::Nullable<std::string>& team) const {
    std::lock_guard guard(lock_);
    for (const auto& point : points_) {
        if (point->Id == poiId && point->OwnerTeam == team) return point;
    }
    return nullptr;
}

bool DeployedPointsOfInterest::HasTeamPoi(const rt::Nullable<std::string>& poiId,
                                          const rt::Nullable<std::string>& team) const {
    // Takes no lock here: GetTeamPoi locks the same mutex, which is not recursive.
    return GetTeamPoi(poiId, team) != nullptr;
}

std::vector<std::shared_ptr<PointOfInterest>> DeployedPointsOfInterest::GetTeamPois(
    const rt::Nullable<std::string>& team) const {
    std::lock_guard guard(lock_);
    std::vector<std::shared_ptr<PointOfInterest>> out;
    for (const auto& point : points_) {
        if (point->OwnerTeam == team) out.push_back(point);
    }
    return out;
}

std::size_t DeployedPointsOfInterest::Count() const {
    // Taken under the lock too: reading the size while another thread appends is a data race in C++.
    std::lock_guard guard(lock_);
    return points_.size();
}

}  // namespace fox::backend::conflict
