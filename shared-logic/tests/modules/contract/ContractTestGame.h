/*
 * Turns short calls such as Start or Take into full engine commands and records the contract
 * module's events as text lines. The command helpers fill a record and hand it to RunAt, which
 * serializes it, gives it the next serial number and the chosen time, processes it and delivers
 * the scheduled events. Tests then compare the events list or read slots, contracts and challenges
 * through the lookup helpers. Nothing here clears the list, so it grows over all commands of a
 * test.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/DateTime.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/modules/challenges/ChallengesModule.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared::test {

// The engine with the contract commands sent at chosen times, and every scheduled contract event
// written down once delivered ("started 0 c1", "progress 0 c1 3", "list" ...).
struct ContractTestGame : RulesTestEngine {
    // The subscriptions are made before a test sends its first command, so none of its events is
    // missed. The handlers hold the this pointer, so the object must stay where it was built; a
    // copy's events would still be written to the first object.
    explicit ContractTestGame(std::shared_ptr<Definitions> defs,
                              std::shared_ptr<S::UserProfile> profile = NewProfile())
        : RulesTestEngine(std::move(profile), std::move(defs)) {
        module = engine.GetModule<ContractModule>();
        challenges = engine.GetModule<ChallengesModule>();
        module->ContractStarted->Subscribe(
            [this](const std::int32_t& slot, const std::string& id) { Note("started", slot, id); });
        module->ContractCompleted->Subscribe(
            [this](const std::int32_t& slot, const std::string& id) { Note("completed", slot, id); });
        module->ContractCanceled->Subscribe(
            [this](const std::int32_t& slot, const std::string& id, const std::int64_t& day) {
                Note("canceled", slot, id + " " + std::to_string(day));
            });
        module->ContractProgressUpdated->Subscribe(
            [this](const std::int32_t& slot, const std::shared_ptr<Contract>& c) {
                Note("progress", slot, *c->Id + " " + std::to_string(c->Progress));
            });
        module->ContractsListUpdated->Subscribe([this] { events.push_back("list"); });
        module->SlotBought->Subscribe([this](const std::int32_t& slot) { Note("bought", slot, ""); });
        module->RewardTaken->Subscribe(
            [this](const std::string& id, const std::string& currency, const std::int32_t& n) {
                events.push_back("reward " + id + " " + currency + " " + std::to_string(n));
            });
    }

    // Joins the parts with single spaces and leaves out the last one when rest is empty: slot 2
    // bought gives "bought 2", without a trailing space that would break an exact comparison.
    void Note(const char* what, std::int32_t slot, const std::string& rest) {
        events.push_back(std::string(what) + " " + std::to_string(slot) + (rest.empty() ? "" : " " + rest));
    }

    // R has to be the concrete record type, because its name selects the command code. The record
    // is serialized into the envelope and the envelope into the command, so a field that does not
    // survive serialization does not reach the module.
    template <class R>
    void RunAt(const std::shared_ptr<R>& record, rt::DateTime at) {
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = CommandCode::CodeByName(rt::TypeOf<R>().Name());
        envelope->CommandData = Serializer::Serialize(record);
        Command command;
        // The number goes on from the last one the engine reports, so tests can send commands in a
        // row without counting them.
        command.SerialNumber = engine.CommandSerialNumber() + 1;
        command.Timestamp = at.Ticks();
        command.SerializedCommandData = Serializer::Serialize(envelope);
        engine.Process(command);
        // Scheduled events are handed over here, so the events list is up to date when the call
        // returns.
        Deliver();
    }

    void Init(rt::DateTime at) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::make_shared<InitContractsSharedLogicSignal>();
        RunAt(record, at);
    }
    void Start(std::int32_t slot, const char* id, rt::DateTime at) {
        auto record = std::make_shared<S::ContractModule_StartContract>();
        record->slotId = slot;
        record->contractId = id;
        RunAt(record, at);
    }
    void Take(std::int32_t slot, rt::DateTime at) {
        auto record = std::make_shared<S::ContractModule_TakeContractReward>();
        record->slotId = slot;
        RunAt(record, at);
    }
    void Cancel(const char* id, rt::DateTime at) {
        auto record = std::make_shared<S::ContractModule_CancelContract>();
        record->contractId = id;
        RunAt(record, at);
    }
    void Unlock(std::int32_t slot, bool ads, rt::DateTime at) {
        auto record = std::make_shared<S::ContractModule_UnlockSlot>();
        record->slotId = slot;
        record->isAdsSlot = ads;
        RunAt(record, at);
    }
    void HardRefresh(rt::DateTime at) {
        RunAt(std::make_shared<S::ContractModule_HardRefreshContracts>(), at);
    }
    void Progress(ChallengeType type, std::int32_t amount, rt::DateTime at) {
        auto record = std::make_shared<S::ChallengesModule_AddProgress>();
        record->challengeEvent = std::make_shared<ChallengeEvent>();
        record->challengeEvent->ChallengeType = type;
        record->challengeEvent->Amount = amount;
        RunAt(record, at);
    }

    std::vector<std::string> TodayIds() {
        std::vector<std::string> ids;
        for (const auto& c : module->CurrentContractsCopy()) ids.push_back(*c->Id);
        return ids;
    }
    // The index is checked by at(): a slot number past the end throws, and a negative one becomes
    // a huge size_t and throws too.
    std::shared_ptr<ContractSlot> Slot(std::int32_t slot) {
        return module->CurrentSlotsCopy().at(static_cast<size_t>(slot));
    }
    // Returns null when the day's offer has no contract with this id, so check the result before
    // using it.
    std::shared_ptr<Contract> TodayEntry(const std::string& id) {
        for (const auto& c : module->CurrentContractsCopy())
            if (c->Id == id) return c;
        return nullptr;
    }
    std::shared_ptr<ContractModuleState> State() {
        // Gives null if the module's raw state is of another type.
        return std::dynamic_pointer_cast<ContractModuleState>(module->RawState());
    }
    bool ChallengeRuns(const std::string& id) { return challenges->CurrentChallengesCopy().contains(id); }

    std::shared_ptr<ContractModule> module;
    std::shared_ptr<ChallengesModule> challenges;
    std::vector<std::string> events;
};

}  // namespace fox::shared::test
