// The engine's command table, in a unit of its own: only it compiles the command records' headers.

#include <span>
#include <vector>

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
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

namespace {

// A table entry: the code of the record's registered name, and the call that reads and applies it.
template <class R>
CommandHandler On(void (*handle)(SharedLogicCore&, const S::CommandContainer&)) {
    return CommandHandler{CommandCode::Of<R>(), handle};
}

}  // namespace

// One line per command: its record, then the call that reads it and calls the module operation.
std::span<const CommandHandler> CommandTable() {
    static const std::vector<CommandHandler> handlers{
        On<S::SignalsRouterModule_ProcessSignal>(&ProcessSignal),
        On<S::PromoModule_UsePromo>(&UsePromo),
        On<S::TutorialModule_CompleteCurrentTutorial>(&CompleteCurrentTutorial),
        On<S::TutorialModule_StartNextTutorial>(&StartNextTutorial),
        On<S::AccountInfoModule_SetUsername>(&SetUsername),
        On<S::IAPShopModule_PurchaseIAP>(&PurchaseIAP),
        // Challenges and contracts.
        On<S::ChallengesModule_AddProgress>(&AddProgress),
        On<S::ContractModule_StartContract>(&StartContract),
        On<S::ContractModule_TakeContractReward>(&TakeContractReward),
        On<S::ContractModule_CancelContract>(&CancelContract),
        On<S::ContractModule_UnlockSlot>(&UnlockSlot),
        On<S::ContractModule_HardRefreshContracts>(&HardRefreshContracts),
    };
    return handlers;
}

}  // namespace fox::shared::calls
