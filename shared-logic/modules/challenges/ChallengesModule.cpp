/*
 * Wraps a challenge processor as a module: calls go to the processor, and its events come back as
 * scheduled actions for the client and immediate events for other modules. The processor is bound
 * to one state object, so it is rebuilt whenever a default or loaded state is set up. Until then
 * the operations that need it throw.
 */
#include "shared-logic/modules/challenges/ChallengesModule.h"

#include <exception>

#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"

namespace fox::shared {

void ChallengesModule::OnInjected() {
    ChallengeStarted.emplace(ScheduledActionCaller());
    ChallengeCanceled.emplace(ScheduledActionCaller());
    ChallengeCompleted.emplace(ScheduledActionCaller());
    ChallengeProgressUpdated.emplace(ScheduledActionCaller());
}

// Replacing the processor also drops the handlers on the old one, so repeated calls do not publish
// events twice. State must be set before this runs, as the processor takes its own pointer to it.
void ChallengesModule::Init() {
    _processor = std::make_unique<Processor>(Container(), State);
    _processor->ChallengeStarted.Add([this](const std::string& id) {
        // Before injection the action is empty and the client's notice is skipped.
        if (ChallengeStarted) ChallengeStarted->Schedule(id);
    });
    _processor->ChallengeCanceled.Add([this](const std::string& id) {
        if (ChallengeCanceled) ChallengeCanceled->Schedule(id);
    });
    _processor->ChallengeCompleted.Add([this](const std::string& id) {
        if (ChallengeCompleted) ChallengeCompleted->Schedule(id);
        OnChallengeComplete.Invoke(id);
    });
    _processor->ChallengeUpdated.Add([this](const std::shared_ptr<ChallengeState>& state) {
        if (ChallengeProgressUpdated) ChallengeProgressUpdated->Schedule(state);
        OnChallengeUpdate.Invoke(state);
    });
}

ChallengesModule::Processor& ChallengesModule::Checked() {
    if (!_processor) throw rt::NullReferenceException();
    return *_processor;
}

void ChallengesModule::MakeDefaultState() {
    State = std::make_shared<ChallengeModuleState>();
    Init();
}

void ChallengesModule::SerializedState(const rt::Bytes& value) {
    try {
        SharedLogicModule<ChallengeModuleState>::SerializedState(value);
    } catch (const std::exception& e) {
        Log("Something wrong with challenges because of: {0}", e.what());
    }
    // Runs after a failed read too, so the module still gets a processor over whatever state it
    // holds.
    Init();
}

void ChallengesModule::AddProgress(const std::shared_ptr<ChallengeEvent>& challengeEvent) {
    if (!challengeEvent) throw rt::NullReferenceException();
    Checked().AddProgress(*challengeEvent);
}

bool ChallengesModule::StartChallenge(const std::string& id) {
    return Checked().StartChallenge(id);
}

bool ChallengesModule::CancelChallenge(const std::string& id) {
    return Checked().CancelChallenge(id);
}

ChallengesModule::Processor::DefMap ChallengesModule::GetChallengesDefs(core::Container& container) const {
    return Processor::GetChallengesDefs(container);
}

ChallengeModuleState::StateMap ChallengesModule::CurrentChallengesCopy() {
    // Cloning comes first because copying the map alone would still share the ChallengeState
    // objects with the live module.
    const std::shared_ptr<ChallengeModuleState> copy = CloneMessagePackObject(State);
    if (!copy || !copy->ChallengesStates) return {};
    return *copy->ChallengesStates;
}

template const rt::Type& calls::ModuleClass<ChallengesModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ChallengesModule)
