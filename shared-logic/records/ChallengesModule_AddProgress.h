#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/ChallengeEvent.h"

namespace fox::S {

// Adds one event's progress to the running challenges.
class ChallengesModule_AddProgress : public rt::Object {
    FOX_CLASS(ChallengesModule_AddProgress, "S.ChallengesModule_AddProgress", rt::Object)
public:
    std::shared_ptr<shared::ChallengeEvent> challengeEvent;
    FOX_RECORD(ChallengesModule_AddProgress, FOX_KEY(1, challengeEvent))
};

}  // namespace fox::S
