#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/di/IDependent.h"
#include "runtime/Event.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/modules/challenges/ChallengeProcessor.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/ChallengeModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Keeps the started challenges by id. Other modules start and cancel them; the client feeds them
// events by command. The bookkeeping is the processor's; this module re-publishes its events, to
// the client after the command and at once to the modules that listen.
class ChallengesModule : public SharedLogicModule<ChallengeModuleState>, public core::IDependent {
    FOX_CLASS(ChallengesModule, "CorvidLib.SharedLogic.Modules.ChallengesModule",
              SharedLogicModule<ChallengeModuleState>, core::IDependent)
public:
    using Processor = ChallengeProcessor<ChallengeType, ChallengeParameterType>;

    // For the client (created when the module is injected).
    std::optional<ScheduledAction<std::string>> ChallengeStarted;
    std::optional<ScheduledAction<std::string>> ChallengeCanceled;
    std::optional<ScheduledAction<std::string>> ChallengeCompleted;
    std::optional<ScheduledAction<std::shared_ptr<ChallengeState>>> ChallengeProgressUpdated;

    // For other modules, at once: completion of a challenge (its id) comes before its update.
    rt::Event<const std::string&> OnChallengeComplete;
    rt::Event<const std::shared_ptr<ChallengeState>&> OnChallengeUpdate;

    // The command.
    void AddProgress(const std::shared_ptr<ChallengeEvent>& challengeEvent);

    bool StartChallenge(const std::string& id);
    bool CancelChallenge(const std::string& id);
    Processor::DefMap GetChallengesDefs(core::Container& container) const;

    // A deep copy of the states, in id order.
    ChallengeModuleState::StateMap CurrentChallengesCopy();

    void OnInjected() override;
    void MakeDefaultState() override;
    // A state that cannot be read is logged and the module keeps the one it has.
    void SerializedState(const rt::Bytes& value) override;
    using SharedLogicModule<ChallengeModuleState>::SerializedState;

private:
    // A new processor over the current state, its events wired to the module's.
    void Init();
    Processor& Checked();

    std::unique_ptr<Processor> _processor;
};

}  // namespace fox::shared
