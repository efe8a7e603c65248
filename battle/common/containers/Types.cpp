// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/containers/BlackBoardValues.h"
#include "battle/common/containers/BotBehaviourDebugView.h"
#include "battle/common/containers/UnitRootView.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::BotBehaviourDebugView)
FOX_TYPE(fox::battle::EmptyValue)
FOX_TYPE(fox::battle::IBlackBoardValue)
FOX_TYPE(fox::battle::UnitRootView)
