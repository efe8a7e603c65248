#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdData.h"

namespace fox::shared::protocol {

// The integer id of a unit, an item or an equipment entry of the battle data model.
class IdIntData : public IdData<std::int32_t> {
    FOX_CLASS(IdIntData, "CommonProtocol.Data.IdIntData", rt::Object, IData)
public:
    IdIntData() = default;
    explicit IdIntData(std::int32_t id) : IdData(id) {}
    FOX_RECORD(IdIntData, FOX_KEY(0, Id))
};

}  // namespace fox::shared::protocol
