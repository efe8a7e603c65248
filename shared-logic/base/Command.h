#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// One executed command: its time in ticks, its place in the player's command stream and the
// serialized S.CommandContainer it carries.
class Command : public rt::Object {
    FOX_CLASS(Command, "CorvidLib.SharedLogicBase.Command", rt::Object)
public:
    std::int64_t Timestamp = 0;
    std::int32_t SerialNumber = 0;
    rt::Nullable<rt::Bytes> SerializedCommandData;
    FOX_RECORD(Command, FOX_KEY(0, Timestamp), FOX_KEY(1, SerialNumber), FOX_KEY(2, SerializedCommandData))
};

}  // namespace fox::shared
