#pragma once

#include "runtime/Object.h"
#include "shared-logic/modules/case/ICellsProcessor.h"

namespace fox::shared {

// Gives every cell whose definition sets a price (CustomCost above 0) that price as its Cost; the
// other cells keep theirs.
class CellCustomCostProcessor : public rt::Object, public ICellsProcessor {
    FOX_CLASS(CellCustomCostProcessor, "CorvidLib.SharedLogic.Modules.CellCustomCostProcessor", rt::Object,
              ICellsProcessor)
public:
    void Process(Cells& cells) override;
};

}  // namespace fox::shared
