// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/bots/brain/IBehavior.h"
#include "battle/bots/brain/IBotAction.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::ai::AttackClosestEnemy)
FOX_TYPE(fox::battle::ai::BehaviorSelectorGroup)
FOX_TYPE(fox::battle::ai::BehaviorSequenceGroup)
FOX_TYPE(fox::battle::ai::IBehavior)
FOX_TYPE(fox::battle::ai::IBotAction)
FOX_TYPE(fox::battle::ai::SelectAPathOrGoHome)
