#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Hands out the reward of a slot's completed contract.
class ContractModule_TakeContractReward : public rt::Object {
    FOX_CLASS(ContractModule_TakeContractReward, "S.ContractModule_TakeContractReward", rt::Object)
public:
    std::int32_t slotId = 0;
    FOX_RECORD(ContractModule_TakeContractReward, FOX_KEY(1, slotId))
};

}  // namespace fox::S
