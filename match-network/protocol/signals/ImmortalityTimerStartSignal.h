/*
 * Carries the length of the spawn protection as a single integer and names no unit.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Spawn protection started, for so many milliseconds.
class ImmortalityTimerStartSignal : public rt::Object, public INetworkSignal {
    // The registered name is bare, without the GameServerProtocol prefix that the neighbouring
    // signals have.
    FOX_CLASS(ImmortalityTimerStartSignal, "ImmortalityTimerStartSignal", rt::Object, INetworkSignal)
public:
    // The argument is in milliseconds: 3000 stands for three seconds.
    explicit ImmortalityTimerStartSignal(std::int32_t immortalityTimeMs)
        : ImmortalityTimeMs(immortalityTimeMs) {}
    FOX_BLANK_CONSTRUCTED(ImmortalityTimerStartSignal)

    std::int32_t ImmortalityTimeMs = 0;

protected:
    ImmortalityTimerStartSignal() = default;

    FOX_RECORD(ImmortalityTimerStartSignal, FOX_KEY(0, ImmortalityTimeMs))
};

}  // namespace fox::matchnet::protocol
