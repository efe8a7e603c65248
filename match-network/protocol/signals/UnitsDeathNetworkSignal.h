/*
 * Reports deaths as two lists of unit ids, one for the dead and one for the killers, under signal
 * key 4.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Units that died and their killers.
class UnitsDeathNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(UnitsDeathNetworkSignal, "GameServerProtocol.UnitsDeathNetworkSignal", rt::Object,
              INetworkSignal)
public:
    UnitsDeathNetworkSignal() = default;
    UnitsDeathNetworkSignal(
        rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::IdIntData>>> deathUnits,
        rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::IdIntData>>> killerUnits)
        : DeathUnits(std::move(deathUnits)), Killers(std::move(killerUnits)) {}

    // A null list and an empty one are different states, so test for null before going through it.
    // The lists are stored as passed in, with no check that their lengths agree; code that pairs
    // them by index has to check that itself.
    rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::IdIntData>>> DeathUnits;
    rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::IdIntData>>> Killers;
    FOX_RECORD(UnitsDeathNetworkSignal, FOX_KEY(0, DeathUnits), FOX_KEY(1, Killers))
};

}  // namespace fox::matchnet::protocol
