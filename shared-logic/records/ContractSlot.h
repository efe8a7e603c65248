#pragma once

#include <cstdint>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/Contract.h"
#include "shared-logic/records/ContractSlotState.h"

namespace fox::shared {

// One contract slot and the contract running in it (start time in unix seconds, 0 when none runs).
class ContractSlot : public rt::Object {
    FOX_CLASS(ContractSlot, "CorvidLib.SharedLogic.Modules.ContractSlot", rt::Object)
public:
    std::int32_t SlotId = 0;
    ContractSlotState SlotState = ContractSlotState::Empty;
    std::shared_ptr<shared::Contract> Contract;
    std::int64_t ContractStartTimestamp = 0;
    bool UnlockedByAd = false;
    bool Locked = false;
    FOX_RECORD(ContractSlot, FOX_KEY(0, SlotId), FOX_KEY(1, SlotState), FOX_KEY(2, Contract),
               FOX_KEY(3, ContractStartTimestamp), FOX_KEY(4, UnlockedByAd), FOX_KEY(5, Locked))
};

}  // namespace fox::shared
