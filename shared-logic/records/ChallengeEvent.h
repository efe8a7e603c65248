#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/modules/ChallengeParameterType.h"
#include "shared-logic/modules/ChallengeType.h"

namespace fox::shared {

// One reported piece of challenge progress: what happened, how much, and in which circumstances.
class ChallengeEvent : public rt::Object {
    FOX_CLASS(ChallengeEvent, "CorvidLib.SharedLogic.Modules.ChallengeEvent", rt::Object)
public:
    using ParameterMap = rt::Dictionary<shared::ChallengeParameterType, rt::Nullable<std::string>>;

    shared::ChallengeType ChallengeType = shared::ChallengeType::Play;
    std::int32_t Amount = 0;
    rt::Nullable<ParameterMap> Parameters;
    FOX_RECORD(ChallengeEvent, FOX_KEY(0, ChallengeType), FOX_KEY(1, Amount), FOX_KEY(2, Parameters))
};

}  // namespace fox::shared
