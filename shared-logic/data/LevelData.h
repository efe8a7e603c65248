/*
 * Holds an item's level as an integer component, stored and sent without a range check.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The level of a levelled item.
class LevelData : public rt::Object, public IData {
    FOX_CLASS(LevelData, "CommonProtocol.Data.LevelData", rt::Object, IData)
public:
    LevelData() = default;
    explicit LevelData(std::int32_t level) : Level(level) {}

    // A default-built record reads 0, which cannot be told apart from a level set to 0.
    std::int32_t Level = 0;
    FOX_RECORD(LevelData, FOX_KEY(0, Level))
};

}  // namespace fox::shared::protocol
