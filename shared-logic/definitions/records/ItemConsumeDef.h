/*
 * Declares a Def record that keeps a path from the data beside the object later loaded from it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemConsumeDef : public shared::protocol::Def {
    FOX_CLASS(ItemConsumeDef, "CorvidLib.SharedLogic.ItemConsumeDef", shared::protocol::Def)
public:
    int32_t InMatchCount = 0;
    int32_t SortOrder = 0;
    rt::Nullable<std::string> StrategyActivatorPath;
    // The object loaded from StrategyActivatorPath by the records' post-processing.
    std::shared_ptr<rt::Object> _Activator;
    // _Activator has no key, because it comes from the path and not from the record's data; it is
    // null until it is loaded.
    FOX_RECORD(ItemConsumeDef, FOX_KEY(0, Id), FOX_KEY(1, InMatchCount), FOX_KEY(2, SortOrder),
               FOX_KEY(3, StrategyActivatorPath))
};

}  // namespace fox::shared
