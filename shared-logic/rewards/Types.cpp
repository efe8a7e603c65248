// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/IRewardItem.h"
#include "runtime/Object.h"

FOX_TYPE(fox::shared::IReward)
FOX_TYPE(fox::shared::IRewardItem)
