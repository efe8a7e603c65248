#pragma once

#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/SortedMap.h"
#include "shared-logic/records/ChallengeState.h"

namespace fox::shared {

// Challenge states by challenge id, kept (and written) in ascending ordinal order of the id.
class ChallengeModuleState : public rt::Object {
    FOX_CLASS(ChallengeModuleState, "CorvidLib.SharedLogic.Modules.ChallengeModuleState", rt::Object)
public:
    using StateMap = rt::SortedMap<std::string, std::shared_ptr<ChallengeState>>;

    rt::Nullable<StateMap> ChallengesStates = StateMap{};
    FOX_RECORD(ChallengeModuleState, FOX_KEY(0, ChallengesStates))
};

}  // namespace fox::shared
