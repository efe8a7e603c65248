/*
 * Combines a node's fixed settings, such as its mode, thresholds and links, with its running
 * state: status, points by team, owner and point of interest. Both parts travel together in one
 * record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/conflict/NodeStatus.h"
#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// One node of the conflict's map.
class NodeState : public rt::Object {
    FOX_CLASS(NodeState, "ServerShared.GlobalConflict.NodeState", rt::Object)
public:
    // PointOfInterest::NodeId reads 0 or less as not placed, so a node left at this default cannot
    // be told apart as a target.
    std::int32_t Id = 0;
    rt::Nullable<std::string> GameMode;
    rt::Nullable<std::string> GameMap;
    rt::Nullable<std::string> BaseForTeam;  // set on a team's base
    std::int32_t WinPoints = 0;
    std::int32_t LosePoints = 0;
    std::int32_t NeutralThreshold = 0;
    std::int32_t CaptureThreshold = 0;
    std::int32_t CaptureBonus = 0;
    std::int32_t CaptureLimit = 0;
    std::int32_t ResultPoints = 0;
    float SupportBonus = 0;
    float BattleBonus = 0;
    float RewardBonus = 0;
    rt::Nullable<std::string> ContentBonus;
    float PositionX = 0;  // on the map picture, -1 to 1
    float PositionY = 0;
    // Ids of neighbouring nodes rather than indexes into MapState::Nodes; null when no list was
    // given.
    rt::Nullable<std::vector<std::int32_t>> LinkedNodes;
    // Qualified because the field hides the enum of the same name within the class.
    conflict::NodeStatus NodeStatus = conflict::NodeStatus::Neutral;
    rt::Nullable<rt::Dictionary<std::string, std::int32_t>> TeamPoints;
    rt::Nullable<std::string> Owner;
    // PointOfInterest::NodeId links the other way; nothing in these records keeps the two in step.
    rt::Nullable<std::string> PointOfInterestId;
    FOX_RECORD(NodeState, FOX_KEY(0, Id), FOX_KEY(1, GameMode), FOX_KEY(2, GameMap), FOX_KEY(3, BaseForTeam),
               FOX_KEY(4, WinPoints), FOX_KEY(5, LosePoints), FOX_KEY(6, NeutralThreshold),
               FOX_KEY(7, CaptureThreshold), FOX_KEY(8, CaptureBonus), FOX_KEY(9, CaptureLimit),
               FOX_KEY(10, ResultPoints), FOX_KEY(11, SupportBonus), FOX_KEY(12, BattleBonus),
               FOX_KEY(13, RewardBonus), FOX_KEY(14, ContentBonus), FOX_KEY(15, PositionX),
               FOX_KEY(16, PositionY), FOX_KEY(17, LinkedNodes), FOX_KEY(18, NodeStatus),
               FOX_KEY(19, TeamPoints), FOX_KEY(20, Owner), FOX_KEY(21, PointOfInterestId))
};

}  // namespace fox::backend::conflict
