#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// A controller that must stop its work when the match ends.
class INeedShutDown {
    FOX_INTERFACE(INeedShutDown, "GamePlay.Movement.INeedShutDown")
public:
    virtual void ShutDown() = 0;
};

}  // namespace fox::battle
