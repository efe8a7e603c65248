/*
 * Gathers a whole conflict in one record: its rules, map, stages, donation bonuses, quests and the
 * running state of its teams. Nested records hang on shared pointers, so a copy of this record
 * shares its map, teams and quests with the source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/DonationBonus.h"
#include "backend/records/conflict/DonationBonusLevels.h"
#include "backend/records/conflict/MapState.h"
#include "backend/records/conflict/NodeQuest.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "backend/records/conflict/StageDef.h"
#include "backend/records/conflict/TeamAssignType.h"
#include "backend/records/conflict/TeamState.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// One conflict, as defined and as it runs.
class GlobalConflictState : public rt::Object {
    FOX_CLASS(GlobalConflictState, "ServerShared.GlobalConflict.GlobalConflictState", rt::Object)
public:
    // A null list and an empty one are different values here, so test for null before walking one.
    template <class T>
    using List = rt::Nullable<std::vector<T>>;

    std::int32_t PrizePlaces = 100;
    std::int32_t PrizesCount = 5;
    rt::Nullable<std::string> Id;
    List<rt::Nullable<std::string>> Teams = std::vector<rt::Nullable<std::string>>{};
    TeamAssignType AssignType = TeamAssignType::None;
    std::int32_t CaptureTime = 0;
    std::int32_t LastRound = 0;
    std::int32_t BattleCost = 0;
    // Null until a map is assigned or read.
    std::shared_ptr<MapState> Map;
    // The field has the name of its element type and hides it inside the class, hence the
    // conflict:: qualifier.
    List<std::shared_ptr<conflict::DonationBonusLevels>> DonationBonusLevels =
        std::vector<std::shared_ptr<conflict::DonationBonusLevels>>{};
    List<std::shared_ptr<DonationBonus>> DonationBonuses = std::vector<std::shared_ptr<DonationBonus>>{};
    // The other lists start as empty vectors; this one is given no initial value, so a reader must
    // allow for null.
    List<std::shared_ptr<StageDef>> Stages;
    std::int32_t GeneralsCount = 0;
    List<std::shared_ptr<PointOfInterest>> PointsOfInterest = std::vector<std::shared_ptr<PointOfInterest>>{};
    std::int32_t MaxPointsOfInterestAtNode = 0;
    std::int32_t MaxSameTypePointsOfInterestAtNode = 0;
    List<std::shared_ptr<NodeQuest>> Quests = std::vector<std::shared_ptr<NodeQuest>>{};
    List<std::shared_ptr<TeamState>> TeamsStates = std::vector<std::shared_ptr<TeamState>>{};
    rt::DateTime StartTime;
    rt::DateTime EndTime;
    // The numbers, not the field names, tie a value to its place in the written record.
    // Renumbering or reusing one makes existing data land in the wrong field.
    FOX_RECORD(GlobalConflictState, FOX_KEY(0, PrizePlaces), FOX_KEY(1, PrizesCount), FOX_KEY(2, Id),
               FOX_KEY(3, Teams), FOX_KEY(4, AssignType), FOX_KEY(5, CaptureTime), FOX_KEY(6, LastRound),
               FOX_KEY(7, BattleCost), FOX_KEY(8, Map), FOX_KEY(9, DonationBonusLevels),
               FOX_KEY(10, DonationBonuses), FOX_KEY(11, Stages), FOX_KEY(12, GeneralsCount),
               FOX_KEY(13, PointsOfInterest), FOX_KEY(14, MaxPointsOfInterestAtNode),
               FOX_KEY(15, MaxSameTypePointsOfInterestAtNode), FOX_KEY(16, Quests), FOX_KEY(17, TeamsStates),
               FOX_KEY(18, StartTime), FOX_KEY(19, EndTime))
};

}  // namespace fox::backend::conflict
