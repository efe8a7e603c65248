/*
 * Reports a departure from a spawn point through a single nullable string id.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A unit left its spawn point.
class LeaveSpawnPointNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(LeaveSpawnPointNetworkSignal, "GameServerProtocol.Sources.Signals.LeaveSpawnPointNetworkSignal",
              rt::Object, INetworkSignal)
public:
    // The id is text here, unlike the IdIntData that other unit signals carry, so the two are not
    // interchangeable.
    explicit LeaveSpawnPointNetworkSignal(rt::Nullable<std::string> id) : Id(std::move(id)) {}
    FOX_BLANK_CONSTRUCTED(LeaveSpawnPointNetworkSignal)

    rt::Nullable<std::string> Id;

protected:
    // Protected, so ordinary callers have to supply an id.
    LeaveSpawnPointNetworkSignal() = default;

    FOX_RECORD(LeaveSpawnPointNetworkSignal, FOX_KEY(0, Id))
};

}  // namespace fox::matchnet::protocol
