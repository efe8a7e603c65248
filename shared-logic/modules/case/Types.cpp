// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/modules/case/ICellsProcessor.h"
#include "shared-logic/modules/case/IWeightsData.h"

FOX_TYPE(fox::shared::ICellsProcessor)
FOX_TYPE(fox::shared::IWeightsData)
