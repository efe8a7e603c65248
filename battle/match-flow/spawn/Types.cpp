// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/match-flow/IUnitConstructionService.h"
#include "battle/common/match-flow/UnitSceneData.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::IUnitConstructionService)
FOX_TYPE(fox::battle::UnitSceneData)
