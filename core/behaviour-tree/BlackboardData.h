#pragma once

#include "runtime/Object.h"

namespace fox::core::behaviourtree {

// The base of the records a blackboard holds, one per class.
class BlackboardData : public rt::Object {
    FOX_CLASS(BlackboardData, "GamePlay.AI.Tasks.Data.BlackboardData", rt::Object)
};

}  // namespace fox::core::behaviourtree
