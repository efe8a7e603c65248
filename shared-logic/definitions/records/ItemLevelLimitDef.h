/*
 * Declares a Def record that holds a name, a list of level limits and a level step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemLevelLimitDef : public shared::protocol::Def {
    FOX_CLASS(ItemLevelLimitDef, "CorvidLib.SharedLogic.ItemLevelLimitDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Name;
    // The list can be null, but its integers cannot; a null list differs from an empty one.
    rt::Nullable<std::vector<int32_t>> LevelLimit;
    int32_t LevelStep = 0;
    FOX_RECORD(ItemLevelLimitDef, FOX_KEY(0, Id), FOX_KEY(1, Name), FOX_KEY(2, LevelLimit),
               FOX_KEY(3, LevelStep))
};

}  // namespace fox::shared
