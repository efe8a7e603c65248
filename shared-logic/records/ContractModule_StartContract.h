#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Starts a contract of today's list in a slot.
class ContractModule_StartContract : public rt::Object {
    FOX_CLASS(ContractModule_StartContract, "S.ContractModule_StartContract", rt::Object)
public:
    std::int32_t slotId = 0;
    rt::Nullable<std::string> contractId;
    FOX_RECORD(ContractModule_StartContract, FOX_KEY(1, slotId), FOX_KEY(2, contractId))
};

}  // namespace fox::S
