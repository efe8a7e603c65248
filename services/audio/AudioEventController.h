/*
 * Declares a handler for three battle signals: OnDataCreated supplies the id that OnDeath depends
 * on, while OnGrenade works without it.
 */
#pragma once

#include <memory>

#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "match-network/state/DataCreatedSignal.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::services::audio {

class AudioService;

// The battle's shared event sounds: the local player's kill confirmation and grenade explosions.
class AudioEventController {
public:
    // These names are handed to the audio service as they stand, so they must match its tracks.
    static constexpr const char* KillTrack = "Kill";
    static constexpr const char* GrenadeExplosionTrack = "GrenadeExplosion";

    explicit AudioEventController(std::shared_ptr<AudioService> audioService);

    void OnDataCreated(
        const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& signal);
    void OnDeath(const battle::DeathLocalSignal& signal);
    void OnGrenade(const battle::consumables::ConstructGrenadeDamageAtPointSignal& signal);

private:
    // May be null; the handlers then play nothing.
    std::shared_ptr<AudioService> _AudioService;
    // Null until OnDataCreated has seen the local player's unit.
    std::shared_ptr<shared::protocol::IdIntData> _LocalUnitId;
};

}  // namespace fox::services::audio
