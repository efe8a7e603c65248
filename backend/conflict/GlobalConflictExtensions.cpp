/*
 * Answers ownership, reachability and deployment questions from the state passed in, keeping
 * nothing between calls. For the map, GetReachableNodes picks the held nodes through OwnedByTeam
 * and turns each of their link ids into a node through GetNode. For points of interest,
 * IsDeployable joins the level and team restrictions with the NextDeploy time that IsDeployed also
 * reads.
 */
#include "backend/conflict/GlobalConflictExtensions.h"

#include <stdexcept>

namespace fox::backend::conflict {

namespace {

bool IsNullOrEmptyTeam(const rt::Nullable<std::string>& team) {
    return team.IsNull() || team->empty();
}

}  // namespace

std::shared_ptr<NodeState> GlobalConflictExtensions::GetNode(const GlobalConflictState& conflict,
                                                             std::int32_t id) {
    for (const auto& node : *rt::Deref(conflict.Map).Nodes) {
        if (rt::Deref(node).Id == id) return node;
    }
    throw std::out_of_range("the conflict's map has no node " + std::to_string(id));
}

// BaseForTeam counts only while the status is Base; on another node only Owner decides. A null
// team therefore matches a node whose Owner is null.
bool GlobalConflictExtensions::OwnedByTeam(const NodeState& node, const Team& team) {
    return (node.NodeStatus == NodeStatus::Base && node.BaseForTeam == team) || node.Owner == team;
}

GlobalConflictExtensions::Nodes GlobalConflictExtensions::GetReachableNodes(
    const GlobalConflictState& conflict, const Team& team, bool includeOwned) {
    Nodes reachable;
    for (const auto& held : *rt::Deref(conflict.Map).Nodes) {
        if (!OwnedByTeam(rt::Deref(held), team)) continue;
        for (const std::int32_t linked : *held->LinkedNodes) {
            // A link to an id the map lacks throws out of GetNode and ends the whole query.
            std::shared_ptr<NodeState> node = GetNode(conflict, linked);
            if (node->NodeStatus == NodeStatus::Base) continue;
            if (!includeOwned && node->Owner == team) continue;
            reachable.push_back(std::move(node));
        }
    }
    return reachable;
}

bool GlobalConflictExtensions::IsGeneralPoi(const PointOfInterest& poi) {
    return poi.GeneralLevel > 0;
}

bool GlobalConflictExtensions::IsTeamValid(const PointOfInterest& poi, const PlayerState* player) {
    // A point without an owner team is open to everyone, even to a null player; an owned one
    // refuses a null player.
    if (IsNullOrEmptyTeam(poi.OwnerTeam)) return true;
    return player != nullptr && player->TeamId == poi.OwnerTeam;
}

bool GlobalConflictExtensions::IsGeneralValid(const PointOfInterest& poi, const PlayerState* player) {
    if (poi.GeneralLevel < 1) return true;
    return player != nullptr && player->GeneralLevel == poi.GeneralLevel;
}

bool GlobalConflictExtensions::IsDeployed(const PointOfInterest& poi, std::optional<rt::DateTime> dt,
                                          std::int32_t onNode) {
    // NextDeploy must lie strictly after now: at the very tick they are equal this returns false,
    // and the time test in IsDeployable passes.
    const rt::DateTime now = dt ? *dt : rt::DateTime::UtcNow();
    return poi.NodeId > 0 && poi.NextDeploy > rt::DateTime::MinValue && poi.NextDeploy > now &&
           (onNode == 0 || onNode == poi.NodeId);
}

bool GlobalConflictExtensions::IsDeployable(const PointOfInterest& poi, const PlayerState* player,
                                            std::optional<rt::DateTime> dt) {
    if (poi.Auto) return false;
    if (!IsGeneralValid(poi, player)) return false;
    if (!IsTeamValid(poi, player)) return false;
    const rt::DateTime now = dt ? *dt : rt::DateTime::UtcNow();
    return !(poi.NextDeploy > now);
}

}  // namespace fox::backend::conflict
