/*
 * Carries the request to cancel a contract, which it names by contract id and not by slot.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Cancels a running contract.
class ContractModule_CancelContract : public rt::Object {
    FOX_CLASS(ContractModule_CancelContract, "S.ContractModule_CancelContract", rt::Object)
public:
    rt::Nullable<std::string> contractId;
    // Keys start at 1 here, as in the other commands with fields, while the module states start at
    // 0.
    FOX_RECORD(ContractModule_CancelContract, FOX_KEY(1, contractId))
};

}  // namespace fox::S
