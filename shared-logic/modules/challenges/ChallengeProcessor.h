#pragma once

#include <memory>
#include <string>

#include "core/di/Container.h"
#include "runtime/Dictionary.h"
#include "runtime/Event.h"
#include "shared-logic/modules/ChallengeDef.h"
#include "shared-logic/modules/ChallengeEventBase.h"
#include "shared-logic/modules/ChallengeParameterType.h"
#include "shared-logic/modules/ChallengeType.h"
#include "shared-logic/records/ChallengeModuleState.h"

namespace fox::shared {

// The bookkeeping of started challenges over a challenge-type and a parameter-type enumeration:
// starts and cancels them by id and feeds them events until they reach their goal. It works on the
// module's state in place and finds the definitions in the engine's container on first use.
//
// Handlers of the events run inside the operation; while AddProgress walks the states they must not
// start or cancel challenges.
template <class TChallengeType, class TParameterType>
class ChallengeProcessor {
public:
    using Def = ChallengeDef<TChallengeType, TParameterType>;
    using Event = ChallengeEventBase<TChallengeType, TParameterType>;
    using DefMap = rt::Dictionary<std::string, std::shared_ptr<Def>>;

    // Nothing is read yet. `container` must outlive the processor.
    ChallengeProcessor(core::Container* container, std::shared_ptr<ChallengeModuleState> state);

    rt::Event<const std::string&> ChallengeStarted;
    rt::Event<const std::string&> ChallengeCanceled;
    rt::Event<const std::shared_ptr<ChallengeState>&> ChallengeUpdated;
    rt::Event<const std::string&> ChallengeCompleted;

    // False when a state with this id exists (running or completed); an id without definition fails.
    bool StartChallenge(const std::string& id);
    // False when no state has this id.
    bool CancelChallenge(const std::string& id);
    void AddProgress(const Event& event);
    void ForceCompleteChallenge(const std::string& id);

    // Every challenge definition of the definition lists registered in `container`, by id, made
    // afresh on each call; an id that two definitions share fails.
    static DefMap GetChallengesDefs(core::Container& container);

private:
    void EnsureDefinitions();
    ChallengeModuleState::StateMap& States();

    DefMap _ChallengeDefs;
    bool _Initialized = false;
    std::shared_ptr<ChallengeModuleState> State;
    core::Container* Container;
};

extern template class ChallengeProcessor<ChallengeType, ChallengeParameterType>;

}  // namespace fox::shared
