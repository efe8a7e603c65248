/*
 * Adds no data to AttackNetworkSignal: it passes the source and hits to the base and differs in
 * its type. That type is what gives it signal key 16, where the base has 15.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/AttackNetworkSignal.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A shot with its hits.
class ShootNetworkSignal : public AttackNetworkSignal {
    FOX_CLASS(ShootNetworkSignal, "GameServerProtocol.Sources.Signals.ShootNetworkSignal",
              AttackNetworkSignal)
public:
    ShootNetworkSignal(std::shared_ptr<fox::shared::protocol::IdIntData> sourceId,
                       rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::HitData>>> hitData)
        : AttackNetworkSignal(std::move(sourceId), std::move(hitData)) {}
    FOX_BLANK_CONSTRUCTED(ShootNetworkSignal)

protected:
    ShootNetworkSignal() = default;

    // Both members live in the base class, yet they are listed again because this record has its
    // own codec.
    FOX_RECORD(ShootNetworkSignal, FOX_KEY(0, sourceId), FOX_KEY(1, HitData))
};

}  // namespace fox::matchnet::protocol
