/*
 * Converts a decimal to its four integer parts and back, keeping the current value when the parts
 * are unusable.
 */
#include "scene-scripts/utilities/SerializableDecimal.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::scenescripts {

void SerializableDecimal::OnBeforeSerialize() {
    const std::array<std::int32_t, 4> bits = value.GetBits();
    data = std::vector<std::int32_t>(bits.begin(), bits.end());
}

void SerializableDecimal::OnAfterDeserialize() {
    if (!data || data->size() != 4) return;
    // FromBits throws before the assignment happens, so `value` is untouched when the error is
    // logged.
    try {
        value = rt::Decimal::FromBits({(*data)[0], (*data)[1], (*data)[2], (*data)[3]});
    } catch (const std::invalid_argument& e) {
        core::ConsoleLog::LogError(std::string("SerializableDecimal: ") + e.what());
    }
}

}  // namespace fox::scenescripts
