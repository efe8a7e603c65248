#pragma once

#include "core/di/ObjectPtr.h"

namespace fox::matchnet {

// One signal waiting to leave.
struct SignalSendTaskData {
    bool Reliable = true;
    bool SendBack = false;
    core::ObjectPtr Signal;
};

}  // namespace fox::matchnet
