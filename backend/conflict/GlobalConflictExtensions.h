#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/NodeState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"

namespace fox::backend::conflict {

// The rules that answer questions about a conflict's state; they only read their arguments. Team
// names compare exactly and a null team equals only null. A missing map, node list or node raises
// rt::NullReferenceException, as reaching into null did.
struct GlobalConflictExtensions {
    using Team = rt::Nullable<std::string>;
    using Nodes = std::vector<std::shared_ptr<NodeState>>;

    // The first node with `id`; std::out_of_range when none has it.
    static std::shared_ptr<NodeState> GetNode(const GlobalConflictState& conflict, std::int32_t id);
    // A base of `team`, or a node `team` owns.
    static bool OwnedByTeam(const NodeState& node, const Team& team);
    // The neighbours of the nodes `team` holds, in map and link order, repeats kept; never a base.
    static Nodes GetReachableNodes(const GlobalConflictState& conflict, const Team& team, bool includeOwned);
    static bool IsGeneralPoi(const PointOfInterest& poi);
    static bool IsTeamValid(const PointOfInterest& poi, const PlayerState* player);
    static bool IsGeneralValid(const PointOfInterest& poi, const PlayerState* player);
    // `dt` absent: the current UTC time. `onNode` 0: on any node.
    static bool IsDeployed(const PointOfInterest& poi, std::optional<rt::DateTime> dt = std::nullopt,
                           std::int32_t onNode = 0);
    static bool IsDeployable(const PointOfInterest& poi, const PlayerState* player,
                             std::optional<rt::DateTime> dt = std::nullopt);
};

}  // namespace fox::backend::conflict
