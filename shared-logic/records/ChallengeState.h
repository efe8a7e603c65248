/*
 * Holds the progress of one challenge as a record with three keyed fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// One running challenge's progress.
class ChallengeState : public rt::Object {
    FOX_CLASS(ChallengeState, "CorvidLib.SharedLogic.Modules.ChallengeState", rt::Object)
public:
    rt::Nullable<std::string> Id;
    std::int32_t Progress = 0;
    // Stored separately from Progress; nothing in this record derives one from the other, so code
    // that changes them must keep them in step.
    bool Completed = false;
    FOX_RECORD(ChallengeState, FOX_KEY(0, Id), FOX_KEY(1, Progress), FOX_KEY(2, Completed))
};

}  // namespace fox::shared
