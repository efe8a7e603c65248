#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// An achievement a player profile shows, in the slot `SlotId`.
class Achievement : public rt::Object {
    FOX_CLASS(Achievement, "ServerShared.PlayerProfile.Achievement", rt::Object)
public:
    rt::DateTime Time;
    rt::Nullable<std::string> DefId;
    std::int32_t SlotId = 0;
    FOX_RECORD(Achievement, FOX_KEY(0, Time), FOX_KEY(1, DefId), FOX_KEY(2, SlotId))
};

}  // namespace fox::S
