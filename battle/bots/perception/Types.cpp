// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/bots/perception/IAISubmodule.h"
#include "battle/bots/perception/PlayerPosition.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::ai::IAISubmodule)
FOX_TYPE(fox::battle::ai::PlayerPosition)
