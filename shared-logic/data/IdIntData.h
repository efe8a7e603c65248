#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::protocol {

// The integer id of a unit, an item or an equipment entry of the battle data model.
class IdIntData : public rt::Object {
    FOX_CLASS(IdIntData, "CommonProtocol.Data.IdIntData", rt::Object)
public:
    IdIntData() = default;
    explicit IdIntData(std::int32_t id) : Id(id) {}

    std::int32_t Id = 0;
    FOX_RECORD(IdIntData, FOX_KEY(0, Id))
};

}  // namespace fox::protocol
