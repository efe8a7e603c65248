/*
 * Walks the cells once and overwrites Cost in place; a null cell throws midway, with the cells
 * before it already changed.
 */
#include "shared-logic/modules/case/CellCustomCostProcessor.h"

#include "runtime/Nullable.h"

namespace fox::shared {

void CellCustomCostProcessor::Process(Cells& cells) {
    for (const std::shared_ptr<CompleteCellData>& cell : cells) {
        if (!cell) throw rt::NullReferenceException();
        if (cell->UseCustomCost()) cell->Cost = cell->CustomCost;
    }
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::CellCustomCostProcessor)
