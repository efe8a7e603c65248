#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/Event.h"
#include "runtime/Nullable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ContractChallengeDef.h"
#include "shared-logic/definitions/records/ContractDef.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/ContractModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Daily contracts: each day offers two contracts of each rarity 1 to 3; a contract put into one of
// the three slots runs its challenge, and once that completes within the contract's time the player
// takes the reward in hard currency. Slots 1 and 2 start locked. Every choice follows from the
// command's timestamp, so client and back-end choose alike. Times are unix seconds.
class ContractModule : public SharedLogicModule<ContractModuleState>, public core::IDependent {
    FOX_CLASS(ContractModule, "CorvidLib.SharedLogic.Modules.ContractModule",
              SharedLogicModule<ContractModuleState>, core::IDependent)
    FOX_DEPENDENCIES(ContractModule, FOX_DEPENDENCY(_ChallengesModule), FOX_DEPENDENCY(_ExperienceModule),
                     FOX_DEPENDENCY(_ProgressionModule), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_ContractDefs), FOX_DEPENDENCY(_ContractChallengeDefs))
public:
    using SlotList = ContractModuleState::SlotList;
    using ContractList = ContractModuleState::ContractList;

    ~ContractModule() override;

    // For the client (created when the module is injected).
    std::optional<ScheduledAction<std::int32_t, std::string>> ContractStarted;    // slot, contract id
    std::optional<ScheduledAction<std::int32_t, std::string>> ContractCompleted;  // slot, contract id
    // Slot, contract id, the day the contract was offered for.
    std::optional<ScheduledAction<std::int32_t, std::string, std::int64_t>> ContractCanceled;
    std::optional<ScheduledAction<std::int32_t, std::shared_ptr<Contract>>> ContractProgressUpdated;
    std::optional<ScheduledAction<>> ContractsListUpdated;
    std::optional<ScheduledAction<std::int32_t>> SlotBought;
    // Contract id, currency item id, amount.
    std::optional<ScheduledAction<std::string, std::string, std::int32_t>> RewardTaken;

    // The commands. Slot ids past the slots and slots in the wrong state are ignored; negative slot
    // ids fail.
    void StartContract(std::int32_t slotId, const rt::Nullable<std::string>& contractId);
    void TakeContractReward(std::int32_t slotId);
    void CancelContract(const rt::Nullable<std::string>& contractId);
    void UnlockSlot(std::int32_t slotId, bool isAdsSlot);
    void HardRefreshContracts();

    // Clears expired contracts and makes today's list unless it was made today.
    void Initialize();

    // Deep copies for the client.
    SlotList CurrentSlotsCopy();
    ContractList CurrentContractsCopy();

    // The challenges module's immediate events; they only copy progress and completion into the
    // contract that runs the challenge.
    void OnChallengeUpdate(const std::shared_ptr<ChallengeState>& state);
    void OnChallengeCompleted(const std::string& challengeId);

    void OnInjected() override;
    void OnDependenciesResolved() override;
    void MakeDefaultState() override;
    // A state that cannot be read is logged and the module keeps the one it has.
    void SerializedState(const rt::Bytes& value) override;
    using SharedLogicModule<ContractModuleState>::SerializedState;

private:
    ContractModuleState& Checked() const;
    SlotList& Slots() const;
    ContractList& Today() const;
    // The slot at `slotId`, or null past the slots; a negative id fails.
    ContractSlot* SlotAt(std::int32_t slotId) const;
    const ContractDef& DefOf(const rt::Nullable<std::string>& contractId) const;
    std::shared_ptr<Contract> TodayEntry(const rt::Nullable<std::string>& contractId) const;
    std::int64_t Now();
    std::int64_t TodayStart();

    void ClearSlot(ContractSlot& slot);
    void ClearExpiredContracts();
    ContractList MakeContractsList(std::int64_t day);
    void CancelChallengeOf(const Contract& contract);

    std::shared_ptr<ChallengesModule> _ChallengesModule;
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    std::shared_ptr<ProgressionModule> _ProgressionModule;  // injected, not used
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<DefsList<ContractDef>> _ContractDefs;
    std::shared_ptr<DefsList<ContractChallengeDef>> _ContractChallengeDefs;

    // Last: the subscriptions end before what they use.
    rt::ScopedSubscription _onComplete;
    rt::ScopedSubscription onUpdate_;
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::shared
