#pragma once

#include <memory>
#include <span>

#include "runtime/Nullable.h"
#include "runtime/Type.h"
#include "shared-logic/rules/CommandHandler.h"

namespace fox::shared {

class ISharedLogic;

// What the concrete engine calls in its modules. Declared here, so that the engine's unit names every
// module and command without compiling all their headers and record readers: each module's class is
// instantiated in the module's own unit (ModuleClassOf.h); the calls, per module, and the command
// table are units of their own in this folder.
namespace calls {

// The module's registered class, for the engine's module list.
template <class M>
const rt::Type& ModuleClass();

// The shop's observer watches from the start (after the states, whose inventory it reads).
void StartShopObserver(ISharedLogic& engine);

// The command table, one entry per command; compiled on its own, with the command records' headers.
std::span<const CommandHandler> CommandTable();

// The command table's calls: each reads its command record from the envelope and calls the module
// operation.
void ProcessSignal(SharedLogicCore& engine, const S::CommandContainer& command);
void UsePromo(SharedLogicCore& engine, const S::CommandContainer& command);
void CompleteCurrentTutorial(SharedLogicCore& engine, const S::CommandContainer& command);
void StartNextTutorial(SharedLogicCore& engine, const S::CommandContainer& command);
void SetUsername(SharedLogicCore& engine, const S::CommandContainer& command);
void PurchaseIAP(SharedLogicCore& engine, const S::CommandContainer& command);
void AddProgress(SharedLogicCore& engine, const S::CommandContainer& command);
void StartContract(SharedLogicCore& engine, const S::CommandContainer& command);
void TakeContractReward(SharedLogicCore& engine, const S::CommandContainer& command);
void CancelContract(SharedLogicCore& engine, const S::CommandContainer& command);
void UnlockSlot(SharedLogicCore& engine, const S::CommandContainer& command);
void HardRefreshContracts(SharedLogicCore& engine, const S::CommandContainer& command);

// The fields of a command record; a nil record has none to give.
template <class R>
const R& Fields(const std::shared_ptr<R>& record) {
    if (!record) throw rt::NullReferenceException();
    return *record;
}

}  // namespace calls
}  // namespace fox::shared
