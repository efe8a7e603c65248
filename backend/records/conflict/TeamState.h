/*
 * Holds one team's three separate point totals and the bonuses it has been granted, matched to its
 * team by a text id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/DonationBonus.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// A team's standing in a conflict.
class TeamState : public rt::Object {
    FOX_CLASS(TeamState, "ServerShared.GlobalConflict.TeamState", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t WinPoints = 0;
    std::int32_t ResultPoints = 0;
    std::int32_t DonationPoints = 0;
    // Starts as an empty list, so bonuses can be appended to a fresh record; the entries are
    // shared pointers, and copies of the record share them.
    rt::Nullable<std::vector<std::shared_ptr<DonationBonus>>> DonationBonuses =
        std::vector<std::shared_ptr<DonationBonus>>{};
    FOX_RECORD(TeamState, FOX_KEY(0, Id), FOX_KEY(1, WinPoints), FOX_KEY(2, ResultPoints),
               FOX_KEY(3, DonationPoints), FOX_KEY(4, DonationBonuses))
};

}  // namespace fox::backend::conflict
