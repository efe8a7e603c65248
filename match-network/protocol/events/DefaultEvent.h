/*
 * Serves as the event case that carries no data, so its record has no keys.
 */
#pragma once

#include <memory>

#include "match-network/protocol/events/IEventData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// An event without details.
struct DefaultEvent : IEventData {
    FOX_STRUCT(DefaultEvent, "GameServerProtocol.Sources.Events.DefaultEvent")
public:
    DefaultEvent() = default;

    // Code that handles events through IEventData has to expect null ids, since this case returns
    // null for both.
    std::shared_ptr<fox::shared::protocol::IdIntData> GetAuthorIntId() const override { return nullptr; }
    std::shared_ptr<fox::shared::protocol::IdIntData> GetVictimIntId() const override { return nullptr; }
    FOX_RECORD(DefaultEvent)
};

}  // namespace fox::matchnet::protocol
