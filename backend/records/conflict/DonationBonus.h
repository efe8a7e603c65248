#pragma once

#include <cstdint>
#include <string>

#include "backend/records/conflict/DonationBonusType.h"
#include "platform/codec/Record.h"
#include "runtime/Decimal.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// A bonus that a donation level grants to a team or a player.
class DonationBonus : public rt::Object {
    FOX_CLASS(DonationBonus, "ServerShared.GlobalConflict.DonationBonus", rt::Object)
public:
    rt::Nullable<std::string> ClientType;
    DonationBonusType ServerType = DonationBonusType::Unpecified;
    bool Team = false;
    rt::Decimal Value;
    std::int32_t Level = 0;
    FOX_RECORD(DonationBonus, FOX_KEY(0, ClientType), FOX_KEY(1, ServerType), FOX_KEY(2, Team),
               FOX_KEY(3, Value), FOX_KEY(4, Level))
};

}  // namespace fox::backend::conflict
