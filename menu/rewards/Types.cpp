// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/rewards/LevelUpRewards.h"
#include "menu/rewards/RewardSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::ILevelReward)
FOX_TYPE(fox::menu::LevelUpReward)
FOX_TYPE(fox::menu::LevelUpRewards)
FOX_TYPE(fox::menu::NewItemForUnlockSignal)
FOX_TYPE(fox::menu::RewardReadySignal)
