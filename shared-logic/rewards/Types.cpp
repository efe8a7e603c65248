// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/IRewardItem.h"

FOX_TYPE(fox::shared::IReward)
FOX_TYPE(fox::shared::IRewardItem)
