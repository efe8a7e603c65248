/*
 * Gives an activation time a run-time type of its own, so a lookup by exact type tells it apart
 * from a plain time stamp.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/TimeStampData.h"

namespace fox::shared::protocol {

// When something (a consumable) was activated.
class ActivationTimeStampData : public TimeStampData {
    FOX_CLASS(ActivationTimeStampData, "CommonProtocol.Data.ActivationTimeStampData", TimeStampData)
public:
    ActivationTimeStampData() = default;
    explicit ActivationTimeStampData(std::int32_t timeStamp) : TimeStampData(timeStamp) {}
    // The field is inherited, yet it has to be listed here under key 0 for this record to carry
    // it; the class adds no field of its own.
    FOX_RECORD(ActivationTimeStampData, FOX_KEY(0, TimeStamp))
};

}  // namespace fox::shared::protocol
