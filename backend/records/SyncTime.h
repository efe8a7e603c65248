#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Time synchronisation request; the answer is `S.Response.Timestamp` (no fields).
class SyncTime : public rt::Object {
    FOX_CLASS(SyncTime, "S.SyncTime", rt::Object)
public:
    FOX_RECORD(SyncTime)
};

}  // namespace fox::S
