#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The owner id from the server's spawn data.
class OwnerData : public rt::Object, public IData {
    FOX_CLASS(OwnerData, "CommonProtocol.Data.OwnerData", rt::Object, IData)
public:
    OwnerData() = default;
    explicit OwnerData(std::int32_t owner) : Owner(owner) {}

    std::int32_t Owner = 0;
    FOX_RECORD(OwnerData, FOX_KEY(0, Owner))
};

}  // namespace fox::shared::protocol
