// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/match-flow/spawn/IUnitConstructionService.h"
#include "battle/match-flow/spawn/UnitSceneData.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::IUnitConstructionService)
FOX_TYPE(fox::battle::UnitSceneData)
