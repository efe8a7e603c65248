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

// A currency (or a card stack): what was gained and what was spent; the balance is their difference.
class CurrencyData : public rt::Object, public IData {
    FOX_CLASS(CurrencyData, "CommonProtocol.Data.CurrencyData", rt::Object, IData)
public:
    CurrencyData() = default;
    explicit CurrencyData(std::int32_t amount) : GainedValue(amount) {}

    std::int32_t GainedValue = 0;
    std::int32_t SpentValue = 0;

    std::int32_t CurrentValue() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(GainedValue) -
                                         static_cast<std::uint32_t>(SpentValue));
    }
    FOX_RECORD(CurrencyData, FOX_KEY(0, GainedValue), FOX_KEY(1, SpentValue))
};

}  // namespace fox::shared::protocol
