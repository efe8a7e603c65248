#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/PointOfInterestBonus.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

namespace fox::backend::conflict {

// A point of interest that players deploy on a node for its bonuses. It counts as deployed while
// NextDeploy lies ahead.
class PointOfInterest : public rt::Object {
    FOX_CLASS(PointOfInterest, "ServerShared.GlobalConflict.PointOfInterest", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t NodeId = 0;              // 0 or less: not placed
    rt::Nullable<std::string> OwnerTeam;  // null or empty: every team's
    rt::TimeSpan BonusTime;
    rt::TimeSpan DeployCooldown;
    rt::DateTime BonusExpiryDate;
    rt::DateTime NextDeploy;
    std::int32_t GeneralLevel = 0;  // 0 or less: open to every level
    bool Auto = false;
    rt::Nullable<std::vector<std::shared_ptr<PointOfInterestBonus>>> Bonuses;
    rt::Nullable<std::string> Type;
    FOX_RECORD(PointOfInterest, FOX_KEY(0, Id), FOX_KEY(1, NodeId), FOX_KEY(2, OwnerTeam),
               FOX_KEY(3, BonusTime), FOX_KEY(4, DeployCooldown), FOX_KEY(5, BonusExpiryDate),
               FOX_KEY(6, NextDeploy), FOX_KEY(7, GeneralLevel), FOX_KEY(8, Auto), FOX_KEY(9, Bonuses),
               FOX_KEY(10, Type))
};

}  // namespace fox::backend::conflict
