#pragma once

#include <memory>
#include <vector>

#include "runtime/List.h"
#include "runtime/Object.h"
#include "shared-logic/records/CompleteCellData.h"

namespace fox::shared {

// A step that adjusts the cells of a constructed case in place.
class ICellsProcessor {
    FOX_INTERFACE(ICellsProcessor, "CorvidLib.SharedLogic.Modules.ICellsProcessor")
public:
    using Cells = rt::List<std::shared_ptr<CompleteCellData>>;
    virtual void Process(Cells& cells) = 0;
};

}  // namespace fox::shared
