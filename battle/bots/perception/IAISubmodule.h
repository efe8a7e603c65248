#pragma once

#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "runtime/Object.h"

namespace fox::battle::ai {

// A perception module of the director: told of damage, stepped every frame while bots think.
class IAISubmodule {
    FOX_INTERFACE(IAISubmodule, "GamePlay.AI.IAISubmodule")
public:
    virtual void ProcessSignal(const matchnet::protocol::ApplyDamageSignal& signal) = 0;
    virtual void Tick(float deltaTime) = 0;
};

}  // namespace fox::battle::ai
