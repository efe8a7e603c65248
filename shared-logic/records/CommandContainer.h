#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// One call to one rules module: the command record's code and the record serialized on its own.
class CommandContainer : public rt::Object {
    FOX_CLASS(CommandContainer, "S.CommandContainer", rt::Object)
public:
    std::int32_t CommandId = 0;
    rt::Nullable<std::string> DebugInfo;
    rt::Nullable<rt::Bytes> CommandData;
    FOX_RECORD(CommandContainer, FOX_KEY(1, CommandId), FOX_KEY(2, DebugInfo), FOX_KEY(3, CommandData))
};

}  // namespace fox::S
