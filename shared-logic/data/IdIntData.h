#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The integer id of a unit, an item or an equipment entry of the battle data model.
class IdIntData : public rt::Object, public IData {
    FOX_CLASS(IdIntData, "CommonProtocol.Data.IdIntData", rt::Object, IData)
public:
    IdIntData() = default;
    explicit IdIntData(std::int32_t id) : Id(id) {}

    std::int32_t Id = 0;

    // Same exact class and number; two nulls are equal.
    static bool AreEqual(const IdIntData* a, const IdIntData* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->GetType() == b->GetType() && a->Id == b->Id;
    }
    FOX_RECORD(IdIntData, FOX_KEY(0, Id))
};

}  // namespace fox::protocol
