#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The snapshot of a deadly-fight match: no fields.
class DeadlyFightModeSnapshot : public rt::Object {
    FOX_CLASS(DeadlyFightModeSnapshot, "FoxglovePlugin.Services.Synchronization.DeadlyFightModeSnapshot",
              rt::Object)
public:
    DeadlyFightModeSnapshot() = default;

    FOX_RECORD(DeadlyFightModeSnapshot)
};

}  // namespace fox::matchnet::protocol
