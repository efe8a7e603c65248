#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Decimal.h"

namespace fox::scenescripts {

// A decimal the engine's serializer can keep: written as its four 32-bit parts (low, middle, high,
// flags).
class SerializableDecimal {
public:
    rt::Decimal value;

    void OnBeforeSerialize();
    // Rebuilds `value` from exactly four parts that make a decimal; anything else keeps it (a flags word
    // that is no decimal's is logged).
    void OnAfterDeserialize();

    // The serialized form, as the serializer reads and writes it; none before the first write.
    std::optional<std::vector<std::int32_t>>& Data() { return data; }

private:
    std::optional<std::vector<std::int32_t>> data;
};

}  // namespace fox::scenescripts
