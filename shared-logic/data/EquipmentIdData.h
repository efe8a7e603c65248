#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdData.h"

namespace fox::shared::protocol {

// The id of an equipment set; never equal to an IdIntData of the same number.
class EquipmentIdData : public IdData<std::int32_t> {
    FOX_CLASS(EquipmentIdData, "CommonProtocol.Data.EquipmentIdData", rt::Object, IData)
public:
    EquipmentIdData() = default;
    explicit EquipmentIdData(std::int32_t id) : IdData(id) {}
    FOX_RECORD(EquipmentIdData, FOX_KEY(0, Id))
};

}  // namespace fox::shared::protocol
