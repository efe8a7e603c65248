#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A match time stamp (room-service milliseconds); written as the union of its one case.
class TimeStampData : public rt::Object, public IData {
    FOX_CLASS(TimeStampData, "CommonProtocol.Data.TimeStampData", rt::Object, IData)
    FOX_UNION(TimeStampData)
public:
    std::int32_t TimeStamp = 0;

protected:
    TimeStampData() = default;
    explicit TimeStampData(std::int32_t timeStamp) : TimeStamp(timeStamp) {}
};

}  // namespace fox::shared::protocol
