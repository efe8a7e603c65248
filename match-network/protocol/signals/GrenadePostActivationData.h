/*
 * Extends the activation time stamp with the position, velocity and rotation of a thrown grenade,
 * each held as a shared vector.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/ActivationData.h"
#include "shared-logic/data/VectorN.h"

namespace fox::matchnet::protocol {

// A thrown grenade's flight data.
class GrenadePostActivationData : public ActivationData {
    FOX_CLASS(GrenadePostActivationData, "GameServerProtocol.Sources.Signals.GrenadePostActivationData",
              ActivationData)
public:
    GrenadePostActivationData() = default;
    // The three vectors have one type, so the compiler cannot catch a wrong order: position, then
    // velocity, then rotation.
    GrenadePostActivationData(std::int32_t timeStamp, std::shared_ptr<shared::protocol::VectorN> position,
                              std::shared_ptr<shared::protocol::VectorN> velocity,
                              std::shared_ptr<shared::protocol::VectorN> rotation)
        : ActivationData(timeStamp),
          Position(std::move(position)),
          Velocity(std::move(velocity)),
          Rotation(std::move(rotation)) {}

    // All three pointers are null after default construction.
    std::shared_ptr<shared::protocol::VectorN> Position;
    std::shared_ptr<shared::protocol::VectorN> Velocity;
    std::shared_ptr<shared::protocol::VectorN> Rotation;

    // The inherited TimeStamp has to be listed here too; it takes key 0, and the class's own
    // fields follow from key 1.
    FOX_RECORD(GrenadePostActivationData, FOX_KEY(0, TimeStamp), FOX_KEY(1, Position), FOX_KEY(2, Velocity),
               FOX_KEY(3, Rotation))
};

}  // namespace fox::matchnet::protocol
