/*
 * Gives melee strikes a signal type of their own, with the source id and the hits kept in
 * AttackNetworkSignal.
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

// A melee strike with its hits.
class MeleeNetworkSignal : public AttackNetworkSignal {
    FOX_CLASS(MeleeNetworkSignal, "GameServerProtocol.Sources.Signals.MeleeNetworkSignal",
              AttackNetworkSignal)
public:
    // Source and hits travel together in one signal, and both are moved straight into the base.
    MeleeNetworkSignal(std::shared_ptr<fox::shared::protocol::IdIntData> sourceId,
                       rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::HitData>>> hitData)
        : AttackNetworkSignal(std::move(sourceId), std::move(hitData)) {}
    FOX_BLANK_CONSTRUCTED(MeleeNetworkSignal)

protected:
    MeleeNetworkSignal() = default;

    // The keys have to name the base's fields, since this class declares none.
    FOX_RECORD(MeleeNetworkSignal, FOX_KEY(0, sourceId), FOX_KEY(1, HitData))
};

}  // namespace fox::matchnet::protocol
