#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A match event reported in a snapshot; the cases are struct records, so a nil after a valid key fails.
class IEventData {
    FOX_INTERFACE(IEventData, "GameServerProtocol.Sources.Events.IEventData")
    FOX_UNION(IEventData)
public:
    virtual std::shared_ptr<shared::protocol::IdIntData> GetAuthorIntId() const = 0;
    virtual std::shared_ptr<shared::protocol::IdIntData> GetVictimIntId() const = 0;
};

}  // namespace fox::matchnet::protocol
