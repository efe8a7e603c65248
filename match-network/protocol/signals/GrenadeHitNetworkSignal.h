/*
 * Gives a grenade's hits a signal type of their own, while the source id and hit list live in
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

// The hits of a grenade.
class GrenadeHitNetworkSignal : public AttackNetworkSignal {
    FOX_CLASS(GrenadeHitNetworkSignal, "GameServerProtocol.Sources.Signals.GrenadeHitNetworkSignal",
              AttackNetworkSignal)
public:
    // Both arguments are moved on to the base; this class stores nothing itself.
    GrenadeHitNetworkSignal(
        std::shared_ptr<fox::shared::protocol::IdIntData> sourceId,
        rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::HitData>>> hitData)
        : AttackNetworkSignal(std::move(sourceId), std::move(hitData)) {}
    FOX_BLANK_CONSTRUCTED(GrenadeHitNetworkSignal)

protected:
    GrenadeHitNetworkSignal() = default;

    // The keys name inherited fields and match those of MeleeNetworkSignal, so only the type tells
    // the two signals apart.
    FOX_RECORD(GrenadeHitNetworkSignal, FOX_KEY(0, sourceId), FOX_KEY(1, HitData))
};

}  // namespace fox::matchnet::protocol
