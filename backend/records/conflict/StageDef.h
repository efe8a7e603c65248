#pragma once

#include <cstdint>

#include "backend/records/conflict/StageType.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

namespace fox::backend::conflict {

// One stage of a conflict and how long it lasts.
class StageDef : public rt::Object {
    FOX_CLASS(StageDef, "ServerShared.GlobalConflict.StageDef", rt::Object)
public:
    StageType Id = StageType::Unknown;
    rt::TimeSpan Period;
    FOX_RECORD(StageDef, FOX_KEY(0, Id), FOX_KEY(1, Period))
};

}  // namespace fox::backend::conflict
