/*
 * Ties one player to one conflict and one team by id, with the points and bonuses gathered there.
 * The ids are plain texts, so the records they name have to be looked up elsewhere.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/DonationBonus.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// A player's part in a conflict. Key 6 is unused and written as nil.
class PlayerState : public rt::Object {
    FOX_CLASS(PlayerState, "ServerShared.GlobalConflict.PlayerState", rt::Object)
public:
    rt::Nullable<std::string> Id;
    rt::Nullable<std::string> ConflictId;
    rt::Nullable<std::string> TeamId;
    std::int32_t WinPoints = 0;
    std::int32_t DonationPoints = 0;
    std::int32_t GeneralLevel = 0;
    rt::Nullable<std::vector<std::shared_ptr<DonationBonus>>> DonationBonuses =
        std::vector<std::shared_ptr<DonationBonus>>{};
    // Evaluated at each construction: a record that is given no time carries the moment it was
    // built, and two default records can differ.
    rt::DateTime RegisterTime = rt::DateTime::UtcNow();
    rt::Nullable<std::string> Name;
    // The numbers go from 5 to 7; DonationBonuses must stay at 7 for the later fields to keep
    // their places.
    FOX_RECORD(PlayerState, FOX_KEY(0, Id), FOX_KEY(1, ConflictId), FOX_KEY(2, TeamId), FOX_KEY(3, WinPoints),
               FOX_KEY(4, DonationPoints), FOX_KEY(5, GeneralLevel), FOX_KEY(7, DonationBonuses),
               FOX_KEY(8, RegisterTime), FOX_KEY(9, Name))
};

}  // namespace fox::backend::conflict
