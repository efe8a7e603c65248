/*
 * Describes a suicide with one stored id that answers for both author and victim, so the two can't
 * differ.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/events/IEventData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit killed itself: it is both author and victim.
struct SuicideEvent : IEventData {
    FOX_STRUCT(SuicideEvent, "GameServerProtocol.Sources.Events.SuicideEvent")
public:
    SuicideEvent() = default;
    explicit SuicideEvent(std::shared_ptr<fox::shared::protocol::IdIntData> eventAuthor)
        : EventAuthor(std::move(eventAuthor)) {}

    // Null after default construction, and then both getters return null.
    std::shared_ptr<fox::shared::protocol::IdIntData> EventAuthor;

    std::shared_ptr<fox::shared::protocol::IdIntData> GetAuthorIntId() const override { return EventAuthor; }
    std::shared_ptr<fox::shared::protocol::IdIntData> GetVictimIntId() const override { return EventAuthor; }
    // Only the author is recorded; the victim needs no key because it is taken from the same field
    // after reading.
    FOX_RECORD(SuicideEvent, FOX_KEY(0, EventAuthor))
};

}  // namespace fox::matchnet::protocol
