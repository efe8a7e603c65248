/*
 * Announces an explosion by the id of its source alone, with no position and no hits;
 * GrenadeHitNetworkSignal carries the hits.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A grenade exploded.
class GrenadeExplodeNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(GrenadeExplodeNetworkSignal, "GameServerProtocol.Sources.Signals.GrenadeExplodeNetworkSignal",
              rt::Object, INetworkSignal)
public:
    // Explicit, so a bare id pointer never turns into an explosion signal by implicit conversion.
    explicit GrenadeExplodeNetworkSignal(std::shared_ptr<fox::shared::protocol::IdIntData> sourceId)
        : SourceId(std::move(sourceId)) {}
    FOX_BLANK_CONSTRUCTED(GrenadeExplodeNetworkSignal)

    std::shared_ptr<fox::shared::protocol::IdIntData> SourceId;

protected:
    // Leaves SourceId null; being protected, it keeps ordinary callers on the constructor that
    // takes an id.
    GrenadeExplodeNetworkSignal() = default;

    FOX_RECORD(GrenadeExplodeNetworkSignal, FOX_KEY(0, SourceId))
};

}  // namespace fox::matchnet::protocol
