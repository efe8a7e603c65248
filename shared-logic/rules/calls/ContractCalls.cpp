/*
 * Connects the five contract commands to the contract module. Each call reads its record from the
 * envelope first, so a read that throws leaves the module operation uncalled. Where the operation
 * takes arguments, Fields also turns a nil record into an exception before the operation runs.
 */
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

void StartContract(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ContractModule_StartContract>(c);
    e.Module<ContractModule>().StartContract(Fields(r).slotId, Fields(r).contractId);
}

void TakeContractReward(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ContractModule_TakeContractReward>(c);
    e.Module<ContractModule>().TakeContractReward(Fields(r).slotId);
}

// Addressed by contract id, unlike the start, reward and unlock calls, which name a slot.
void CancelContract(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ContractModule_CancelContract>(c);
    e.Module<ContractModule>().CancelContract(Fields(r).contractId);
}

void UnlockSlot(SharedLogicCore& e, const S::CommandContainer& c) {
    const auto r = e.ReadCommand<S::ContractModule_UnlockSlot>(c);
    e.Module<ContractModule>().UnlockSlot(Fields(r).slotId, Fields(r).isAdsSlot);
}

// No field is needed, but the record is still read, so an exception from the read stops the
// refresh; a nil record does not.
void HardRefreshContracts(SharedLogicCore& e, const S::CommandContainer& c) {
    (void)e.ReadCommand<S::ContractModule_HardRefreshContracts>(c);
    e.Module<ContractModule>().HardRefreshContracts();
}

}  // namespace fox::shared::calls
