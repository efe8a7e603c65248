/*
 * Exercises the rules of GlobalConflictExtensions and the DeployedPointsOfInterest collection on
 * small objects built by hand, with no engine or container. LineOfNodes supplies a five-node map
 * for the reachability test, while ConflictNode and PoiAt make single objects. Time rules run
 * against a fixed `now` passed in, apart from one case that uses the real clock. Lists are
 * compared in order, so the order of nodes, links and additions in the fixtures is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/conflict/DeployedPointsOfInterest.h"
#include "backend/conflict/GlobalConflictExtensions.h"

namespace fox::backend::conflict {
namespace {

using ConflictRules = GlobalConflictExtensions;

// A null owner or base leaves the field as NodeState constructs it, which is not the same as
// passing "" as the neutral nodes below do.
std::shared_ptr<NodeState> ConflictNode(std::int32_t id, NodeStatus status, const char* owner,
                                        const char* base, std::vector<std::int32_t> links) {
    auto node = std::make_shared<NodeState>();
    node->Id = id;
    node->NodeStatus = status;
    if (owner != nullptr) node->Owner = owner;
    if (base != nullptr) node->BaseForTeam = base;
    node->LinkedNodes = std::move(links);
    return node;
}

// 1 red base - 2 red - 3 neutral - 4 blue base; 5 neutral linked from 1 and 2.
GlobalConflictState LineOfNodes() {
    GlobalConflictState state;
    // Nodes name their neighbours by id, not by pointer, so a link can point at an id that has no
    // node; the `broken` case below relies on this.
    state.Map = std::make_shared<MapState>();
    *state.Map->Nodes = {ConflictNode(1, NodeStatus::Base, nullptr, "red", {2, 5}),
                         ConflictNode(2, NodeStatus::Captured, "red", nullptr, {1, 3, 5}),
                         ConflictNode(3, NodeStatus::Neutral, "", nullptr, {2, 4}),
                         ConflictNode(4, NodeStatus::Base, nullptr, "blue", {3}),
                         ConflictNode(5, NodeStatus::Neutral, "", nullptr, {1, 2})};
    return state;
}

// Keeps order and repeats, so an expected list shows a node once for each path that reached it.
std::vector<std::int32_t> NodeIdsOf(const ConflictRules::Nodes& nodes) {
    std::vector<std::int32_t> ids;
    for (const auto& node : nodes) ids.push_back(node->Id);
    return ids;
}

TEST(GlobalConflictRules, ReachableNodes) {
    const GlobalConflictState state = LineOfNodes();
    // Red holds nodes 1 and 2. Node 1 links to 2 and 5, and 2 is dropped as red's own, leaving 5;
    // node 2 links to 1, 3 and 5, leaving 3 and 5. The result 5, 3, 5 is not merged, so callers
    // must expect duplicates.
    EXPECT_EQ(NodeIdsOf(ConflictRules::GetReachableNodes(state, "red", false)),
              (std::vector<std::int32_t>{5, 3, 5}));
    // Held node 2 is reached from the base, never the base itself.
    EXPECT_EQ(NodeIdsOf(ConflictRules::GetReachableNodes(state, "red", true)),
              (std::vector<std::int32_t>{2, 5, 3, 5}));
    EXPECT_EQ(NodeIdsOf(ConflictRules::GetReachableNodes(state, "blue", true)),
              (std::vector<std::int32_t>{3}));
    // A team that holds no node gets an empty list, not an error.
    EXPECT_TRUE(ConflictRules::GetReachableNodes(state, "green", true).empty());
    EXPECT_EQ(ConflictRules::GetNode(state, 3)->Id, 3);
    EXPECT_THROW(ConflictRules::GetNode(state, 9), std::out_of_range);
    // Red holds node 2, at index 1, so its links are followed and the unknown id 9 throws instead
    // of being skipped.
    GlobalConflictState broken = LineOfNodes();
    (*broken.Map->Nodes)[1]->LinkedNodes->push_back(9);
    EXPECT_THROW(ConflictRules::GetReachableNodes(broken, "red", false), std::out_of_range);
    // A default-constructed state ends in a null reference error rather than an empty result, so
    // the map must be set before asking.
    EXPECT_THROW(ConflictRules::GetReachableNodes(GlobalConflictState{}, "red", false),
                 rt::NullReferenceException);
}

TEST(GlobalConflictRules, OwnedByTeam) {
    EXPECT_TRUE(
        ConflictRules::OwnedByTeam(*ConflictNode(1, NodeStatus::Captured, "red", nullptr, {}), "red"));
    EXPECT_TRUE(ConflictRules::OwnedByTeam(*ConflictNode(1, NodeStatus::Base, nullptr, "red", {}), "red"));
    // BaseForTeam does not make a Neutral node red's here, while ValidateBaseNodeForTeam is looser
    // and accepts a neutral node that names the team as its base.
    EXPECT_FALSE(ConflictRules::OwnedByTeam(*ConflictNode(1, NodeStatus::Neutral, "blue", "red", {}), "red"));
    // Team ids are compared with case, so "Red" is not "red".
    EXPECT_FALSE(
        ConflictRules::OwnedByTeam(*ConflictNode(1, NodeStatus::Captured, "Red", nullptr, {}), "red"));
}

struct DeployedCase {
    const char* name;
    std::int32_t nodeId;
    std::int64_t nextDeployFromNow;  // ticks; 0 with `neverSet` for the zero time
    bool neverSet;
    // Zero asks about no particular node; another value must equal the point's NodeId for it to
    // count as deployed.
    std::int32_t onNode;
    bool deployed;
};

TEST(GlobalConflictRules, IsDeployed) {
    const rt::DateTime now(638'000'000'000'000'000);
    // A point is deployed when its node id is above 0 and NextDeploy is strictly later than now:
    // one tick ahead passes, exactly now fails.
    const DeployedCase cases[] = {
        {"placed, ahead", 4, 1, false, 0, true},      {"not placed", 0, 1000, false, 0, false},
        {"never set", 4, 0, true, 0, false},          {"at now", 4, 0, false, 0, false},
        {"on its node", 4, 1000, false, 4, true},     {"on another node", 4, 1000, false, 5, false},
        {"negative node", -1, 1000, false, 0, false},
    };
    for (const DeployedCase& c : cases) {
        PointOfInterest poi;
        poi.NodeId = c.nodeId;
        // The unset time is a default DateTime, a different case from now plus 0 ticks, which is
        // the "at now" row.
        poi.NextDeploy = c.neverSet ? rt::DateTime() : now.AddTicks(c.nextDeployFromNow);
        EXPECT_EQ(ConflictRules::IsDeployed(poi, now, c.onNode), c.deployed) << c.name;
    }
    // No time is passed here, so the deadline is set against the real clock; an hour of margin
    // keeps the result steady on a slow run.
    PointOfInterest far;
    far.NodeId = 1;
    far.NextDeploy = rt::DateTime::UtcNow().AddTicks(rt::TimeSpan::FromSeconds(3600).Ticks());
    EXPECT_TRUE(ConflictRules::IsDeployed(far));
}

TEST(GlobalConflictRules, IsDeployable) {
    const rt::DateTime now(638'000'000'000'000'000);
    PointOfInterest open;
    // The boundary is the reverse of IsDeployed: at exactly NextDeploy the point can be deployed
    // again, and one tick before it cannot.
    open.NextDeploy = now;
    EXPECT_TRUE(ConflictRules::IsDeployable(open, nullptr, now));
    open.NextDeploy = now.AddTicks(1);
    EXPECT_FALSE(ConflictRules::IsDeployable(open, nullptr, now));
    // The time is put back to a passing value so that Auto alone causes the refusal.
    open.NextDeploy = now;
    open.Auto = true;
    EXPECT_FALSE(ConflictRules::IsDeployable(open, nullptr, now));

    PlayerState general;
    general.TeamId = "red";
    general.GeneralLevel = 2;
    PointOfInterest generals;
    // The levels must be equal: a general of level 2 may deploy this point, one of level 3 may
    // not, and neither may a missing player.
    generals.GeneralLevel = 2;
    generals.NextDeploy = now;
    EXPECT_TRUE(ConflictRules::IsGeneralPoi(generals));
    EXPECT_FALSE(ConflictRules::IsDeployable(generals, nullptr, now));
    EXPECT_TRUE(ConflictRules::IsDeployable(generals, &general, now));
    general.GeneralLevel = 3;
    EXPECT_FALSE(ConflictRules::IsDeployable(generals, &general, now));

    // The player still has level 3 here, which does not matter because this point sets no general
    // level; the team decides.
    PointOfInterest teams;
    teams.OwnerTeam = "red";
    teams.NextDeploy = now;
    EXPECT_FALSE(ConflictRules::IsDeployable(teams, nullptr, now));
    EXPECT_TRUE(ConflictRules::IsDeployable(teams, &general, now));
    general.TeamId = "blue";
    EXPECT_FALSE(ConflictRules::IsDeployable(teams, &general, now));
    // An empty owner team leaves the point open even to a null player.
    teams.OwnerTeam = "";
    EXPECT_TRUE(ConflictRules::IsTeamValid(teams, nullptr));
}

std::shared_ptr<PointOfInterest> PoiAt(const char* id, const char* team, rt::DateTime next) {
    auto poi = std::make_shared<PointOfInterest>();
    poi->Id = id;
    if (team != nullptr) poi->OwnerTeam = team;
    poi->NextDeploy = next;
    return poi;
}

TEST(DeployedPointsOfInterest, AddAndFind) {
    const rt::DateTime now(638'000'000'000'000'000);
    // The clock is injected and captures `now` by value, so time stands still for the whole test.
    DeployedPointsOfInterest deployed([now] { return now; });
    deployed.AddDeployed(nullptr, false);
    // With true, a point whose NextDeploy is already before now is dropped, while one exactly at
    // now is kept. The null, "at-now" and "earlier" calls therefore leave a count of 1.
    deployed.AddDeployed(PoiAt("at-now", "red", now), true);
    deployed.AddDeployed(PoiAt("earlier", "red", now.AddTicks(-1)), true);
    EXPECT_EQ(deployed.Count(), 1u);
    const auto twice = PoiAt("earlier", "red", now.AddTicks(-1));
    // With false the time is not checked and repeats are kept: 1 + 2 + 1 for "anyone" gives 4.
    deployed.AddDeployed(twice, false);
    deployed.AddDeployed(twice, false);
    deployed.AddDeployed(PoiAt("anyone", nullptr, now), false);
    EXPECT_EQ(deployed.Count(), 4u);
    // The lookup hands back the stored object itself, and both id and team must match.
    EXPECT_EQ(deployed.GetTeamPoi("earlier", "red"), twice);
    EXPECT_EQ(deployed.GetTeamPoi("at-now", "blue"), nullptr);
    EXPECT_TRUE(deployed.HasTeamPoi("anyone", nullptr));
    // A null team and an empty team are different keys in this collection.
    EXPECT_FALSE(deployed.HasTeamPoi("anyone", ""));
    const auto reds = deployed.GetTeamPois("red");
    // The three are "at-now" and the same "earlier" object twice, in the order they were added.
    ASSERT_EQ(reds.size(), 3u);
    EXPECT_EQ(*reds[0]->Id, "at-now");
}

}  // namespace
}  // namespace fox::backend::conflict
