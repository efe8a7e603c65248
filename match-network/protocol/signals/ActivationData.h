#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The data of one kind of consumable activation; on the wire the union of its five subtypes.
class ActivationData : public rt::Object {
    FOX_CLASS(ActivationData, "GameServerProtocol.Sources.Signals.ActivationData", rt::Object)
    FOX_UNION(ActivationData)
public:
    std::int32_t TimeStamp = 0;

protected:
    ActivationData() = default;
    explicit ActivationData(std::int32_t timeStamp) : TimeStamp(timeStamp) {}
};

}  // namespace fox::matchnet::protocol
