// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/RewardSignals.h"
#include "battle/rewards/RewardingVisualSettings.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::rewards::RewardingVisualSettings)
