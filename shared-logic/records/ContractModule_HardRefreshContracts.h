#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Makes a new list of today's contracts.
class ContractModule_HardRefreshContracts : public rt::Object {
    FOX_CLASS(ContractModule_HardRefreshContracts, "S.ContractModule_HardRefreshContracts", rt::Object)
public:
    FOX_RECORD(ContractModule_HardRefreshContracts)
};

}  // namespace fox::S
