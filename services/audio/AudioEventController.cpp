/*
 * Remembers which unit is the local player's when unit data is created, then compares each death's
 * killer with it; grenades need no such match and sound for every thrower.
 */
#include "services/audio/AudioEventController.h"

#include "services/audio/AudioService.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::services::audio {

AudioEventController::AudioEventController(std::shared_ptr<AudioService> audioService)
    : _AudioService(std::move(audioService)) {}

void AudioEventController::OnDataCreated(
    const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& signal) {
    if (!signal || !signal->Data) return;
    auto current = signal->Data->GetData<shared::protocol::CurrentClientData>();
    // A later current unit replaces the remembered one.
    if (current && current->IsCurrent()) _LocalUnitId = signal->Data->GetData<shared::protocol::IdIntData>();
}

void AudioEventController::OnDeath(const battle::DeathLocalSignal& signal) {
    // Compares id values, not pointers. Until a local unit is known, no death makes a sound.
    if (!signal.KillerId || !_LocalUnitId || signal.KillerId->Id != _LocalUnitId->Id) return;
    if (_AudioService) _AudioService->PlaySound2D(_LocalUnitId->Id, KillTrack);
}

void AudioEventController::OnGrenade(const battle::consumables::ConstructGrenadeDamageAtPointSignal& signal) {
    if (_AudioService) _AudioService->PlaySound3D(GrenadeExplosionTrack, signal.Position);
}

}  // namespace fox::services::audio
