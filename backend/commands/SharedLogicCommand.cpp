/*
 * Turns each call into a typed command record and sends it down one shared path: an operation
 * fills its record, pairs it with the numeric code from the header and calls Execute. Execute
 * first gets the command processor from Processor(), then Pack serializes the record, puts those
 * bytes and the code into a CommandContainer and serializes that too. The pairing is made by hand:
 * the templates accept any record type with any code, so a wrong constant still compiles.
 */
#include "backend/commands/SharedLogicCommand.h"

#include <stdexcept>

#include "core/di/ContainerHolder.h"
#include "runtime/ClientLocal.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"

namespace fox::backend {

// The first call resolves the processor from the global container and later calls reuse the kept
// one. Execute evaluates this before Pack, so a missing processor throws before anything is
// serialized.
CommandProcessor& SharedLogicCommand::Processor() {
    // Each client of the process has its own.
    static rt::ClientLocal<engine::Ref<CommandProcessor>> kept;
    // A reference into the per-client slot, so that the assignment below updates the kept value;
    // with a copy, each call would resolve again.
    engine::Ref<CommandProcessor>& processor = kept.Get();
    if (!processor) {
        // This shared_ptr ends with the block; only the Ref made from its raw pointer is kept.
        std::shared_ptr<CommandProcessor> resolved =
            core::ContainerHolder::Container()->Resolve<CommandProcessor>();
        processor = engine::Ref<CommandProcessor>(resolved.get());
    }
    // The second test covers a Resolve that yields null, since the dereference below needs a live
    // object.
    if (!processor) throw std::logic_error("SharedLogicCommand: no command processor is registered");
    return *processor;
}

// The record shares the caller's receipt rather than cloning it. Pack serializes it before this
// call returns, so a later change to the receipt does not reach the command.
void SharedLogicCommand::IAPShopModule::PurchaseIAP(rt::Nullable<std::string> id,
                                                    std::shared_ptr<shared::StorePurchaseReceipt> receipt) {
    auto record = std::make_shared<S::IAPShopModule_PurchaseIAP>();
    record->id = std::move(id);
    record->receipt = std::move(receipt);
    Execute(PurchaseIAPCode, record);
}

void SharedLogicCommand::AccountInfoModule::SetUsername(rt::Nullable<std::string> username,
                                                        shared::NicknameChangedReason reason) {
    auto record = std::make_shared<S::AccountInfoModule_SetUsername>();
    record->username = std::move(username);
    record->reason = reason;
    Execute(SetUsernameCode, record);
}

void SharedLogicCommand::ChallengesModule::AddProgress(
    std::shared_ptr<shared::ChallengeEvent> challengeEvent) {
    auto record = std::make_shared<S::ChallengesModule_AddProgress>();
    record->challengeEvent = std::move(challengeEvent);
    Execute(AddProgressCode, record);
}

void SharedLogicCommand::ContractModule::HardRefreshContracts() {
    Execute(HardRefreshContractsCode, std::make_shared<S::ContractModule_HardRefreshContracts>());
}

void SharedLogicCommand::ContractModule::StartContract(std::int32_t slotId,
                                                       rt::Nullable<std::string> contractId) {
    auto record = std::make_shared<S::ContractModule_StartContract>();
    record->slotId = slotId;
    record->contractId = std::move(contractId);
    Execute(StartContractCode, record);
}

void SharedLogicCommand::ContractModule::TakeContractReward(std::int32_t slotId) {
    auto record = std::make_shared<S::ContractModule_TakeContractReward>();
    record->slotId = slotId;
    Execute(TakeContractRewardCode, record);
}

// Names the contract by its id, while TakeContractReward goes by slot alone and StartContract
// needs both.
void SharedLogicCommand::ContractModule::CancelContract(rt::Nullable<std::string> contractId) {
    auto record = std::make_shared<S::ContractModule_CancelContract>();
    record->contractId = std::move(contractId);
    Execute(CancelContractCode, record);
}

void SharedLogicCommand::ContractModule::UnlockSlot(std::int32_t slotId, bool isAdsSlot) {
    auto record = std::make_shared<S::ContractModule_UnlockSlot>();
    record->slotId = slotId;
    record->isAdsSlot = isAdsSlot;
    Execute(UnlockSlotCode, record);
}

// The three arguments have the same type, so swapping two of them compiles silently. A `function`
// that names a developer signal makes this a developer command.
void SharedLogicCommand::PromoModule::UsePromo(rt::Nullable<std::string> promocode,
                                               rt::Nullable<std::string> function,
                                               rt::Nullable<std::string> parameter) {
    auto record = std::make_shared<S::PromoModule_UsePromo>();
    record->promocode = std::move(promocode);
    record->function = std::move(function);
    record->parameter = std::move(parameter);
    Execute(UsePromoCode, record);
}

// The signal's concrete type decides whether this counts as a developer command; see
// DeveloperSignals.
void SharedLogicCommand::SignalsRouterModule::ProcessSignal(
    std::shared_ptr<shared::ISharedLogicSignal> signal) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::move(signal);
    Execute(ProcessSignalCode, record);
}

void SharedLogicCommand::TutorialModule::StartNextTutorial() {
    Execute(StartNextTutorialCode, std::make_shared<S::TutorialModule_StartNextTutorial>());
}

void SharedLogicCommand::TutorialModule::CompleteCurrentTutorial() {
    Execute(CompleteCurrentTutorialCode, std::make_shared<S::TutorialModule_CompleteCurrentTutorial>());
}

}  // namespace fox::backend
