#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// A command batch: `hashCode` is the control hash of the rules' state after its last command.
class ProcessCommandsBatchRequest : public rt::Object {
    FOX_CLASS(ProcessCommandsBatchRequest, "S.ProcessCommandsBatchRequest", rt::Object)
public:
    std::int32_t hashCode = 0;
    std::int32_t CommandCount = 0;
    bool IsEditor = false;
    FOX_RECORD(ProcessCommandsBatchRequest, FOX_KEY(2, hashCode), FOX_KEY(3, CommandCount),
               FOX_KEY(4, IsEditor))
};

}  // namespace fox::S
