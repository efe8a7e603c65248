/*
 * Holds what the contract module saves: the slots with their running contracts, and the day's list
 * they are picked from.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/Contract.h"
#include "shared-logic/records/ContractSlot.h"

namespace fox::shared {

// The contract slots, today's contracts and the day (unix seconds) on which that list was made.
class ContractModuleState : public rt::Object {
    // The quoted name is separate from the C++ name, so renaming or moving the class leaves it
    // unchanged unless the string is edited too.
    FOX_CLASS(ContractModuleState, "CorvidLib.SharedLogic.Modules.ContractModuleState", rt::Object)
public:
    using SlotList = rt::List<std::shared_ptr<ContractSlot>>;
    using ContractList = rt::List<std::shared_ptr<Contract>>;

    // Both lists start empty rather than null, so a new state can be walked at once. The type
    // still admits null, so code that takes a state from elsewhere has to check first.
    rt::Nullable<SlotList> ContractSlots = SlotList{};
    rt::Nullable<ContractList> TodayContracts = ContractList{};
    std::int64_t DayCreationTimestamp = 0;
    bool TodayAdsWatched = false;
    // Each field is tied to its own key number. Give a new field an unused number and leave the
    // present ones alone, or data saved earlier no longer matches its fields.
    FOX_RECORD(ContractModuleState, FOX_KEY(0, ContractSlots), FOX_KEY(1, TodayContracts),
               FOX_KEY(2, DayCreationTimestamp), FOX_KEY(3, TodayAdsWatched))
};

}  // namespace fox::shared
