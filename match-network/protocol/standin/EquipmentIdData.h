#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The id of an equipment set; never equal to an IdIntData of the same number.
class EquipmentIdData : public rt::Object, public IData {
    FOX_CLASS(EquipmentIdData, "CommonProtocol.Data.EquipmentIdData", rt::Object, IData)
public:
    EquipmentIdData() = default;
    explicit EquipmentIdData(std::int32_t id) : Id(id) {}

    std::int32_t Id = 0;
    FOX_RECORD(EquipmentIdData, FOX_KEY(0, Id))
};

}  // namespace fox::protocol
