#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// The donation threshold of one team or personal level.
class DonationBonusLevels : public rt::Object {
    FOX_CLASS(DonationBonusLevels, "ServerShared.GlobalConflict.DonationBonusLevels", rt::Object)
public:
    std::int32_t Level = 0;
    bool Team = false;
    std::int32_t Threshold = 0;
    FOX_RECORD(DonationBonusLevels, FOX_KEY(0, Level), FOX_KEY(1, Team), FOX_KEY(2, Threshold))
};

}  // namespace fox::backend::conflict
