// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/Condition.h"
#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "runtime/Object.h"

FOX_TYPE(fox::matchnet::match::AchievementProcessorConfig)
FOX_TYPE(fox::matchnet::match::Condition)
FOX_TYPE(fox::matchnet::match::IntCondition)
