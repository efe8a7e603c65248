/*
 * Pairs two optional gun indexes, both empty at first; index 0 is a value like any other, so
 * presence must be tested with has_value, not by comparing with 0.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A weapon switch in progress.
class SwitchGunData : public rt::Object, public IData {
    FOX_CLASS(SwitchGunData, "CommonProtocol.Data.SwitchGunData", rt::Object, IData)
public:
    std::optional<std::int32_t> PreviousGunIndex;
    std::optional<std::int32_t> WantedGunIndex;
    FOX_RECORD(SwitchGunData, FOX_KEY(0, PreviousGunIndex), FOX_KEY(1, WantedGunIndex))
};

}  // namespace fox::shared::protocol
