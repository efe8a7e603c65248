/*
 * Wraps one 32-bit count as a component, so a composite can hold it in its list and find it by
 * type.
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

// How many of an item the player holds.
class AmountData : public rt::Object, public IData {
    FOX_CLASS(AmountData, "CommonProtocol.Data.AmountData", rt::Object, IData)
public:
    AmountData() = default;
    // Being explicit, this keeps a bare integer from turning silently into a component.
    explicit AmountData(std::int32_t amount) : Amount(amount) {}

    std::int32_t Amount = 0;
    FOX_RECORD(AmountData, FOX_KEY(0, Amount))
};

}  // namespace fox::shared::protocol
