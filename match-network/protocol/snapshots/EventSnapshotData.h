/*
 * Wraps one event, held through the IEventData interface, in a keyed record so that a snapshot can
 * list events of different kinds.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/events/IEventData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// One match event.
class EventSnapshotData : public rt::Object {
    FOX_CLASS(EventSnapshotData, "GameServerProtocol.Sources.Snapshots.EventSnapshotData", rt::Object)
public:
    EventSnapshotData() = default;
    explicit EventSnapshotData(std::shared_ptr<IEventData> eventDatas) : EventDatas(std::move(eventDatas)) {}

    // Holds a single event despite the plural name, and is null after default construction.
    std::shared_ptr<IEventData> EventDatas;
    FOX_RECORD(EventSnapshotData, FOX_KEY(0, EventDatas))
};

}  // namespace fox::matchnet::protocol
