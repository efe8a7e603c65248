#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// One contract: its definition, the challenge it counts, its progress and the day (unix seconds) whose list
// made it.
class Contract : public rt::Object {
    FOX_CLASS(Contract, "CorvidLib.SharedLogic.Modules.Contract", rt::Object)
public:
    rt::Nullable<std::string> Id;
    rt::Nullable<std::string> ChallengeId;
    std::int32_t Progress = 0;
    bool Completed = false;
    std::int64_t DayCreatingTimestamp = 0;
    FOX_RECORD(Contract, FOX_KEY(0, Id), FOX_KEY(1, ChallengeId), FOX_KEY(2, Progress), FOX_KEY(3, Completed),
               FOX_KEY(4, DayCreatingTimestamp))
};

}  // namespace fox::shared
