/*
 * Turns the local player's health data into sounds by polling it. A healing signal stores the
 * starting value and arms the first of four progress steps, and each update then compares the
 * current heal with the next step. Armour is watched separately, as a change from some to none
 * between two updates.
 */
#include "services/audio/battle/AudioHealingController.h"

#include <string>
#include <utility>

#include "engine/math/Mathf.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

AudioHealingController::AudioHealingController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                               std::shared_ptr<core::ILogger> logger,
                                               std::shared_ptr<AudioService> audioService)
    : DataGroupController(group, std::move(logger)), _AudioService(std::move(audioService)) {}

void AudioHealingController::OnHealing(const battle::weapons::HealingInputSignal&) {
    _StartHealing = Data && Data->HealthData ? Data->HealthData->Heal : 0.0f;
    _CurrentSoundIndex = 1;
}

void AudioHealingController::UpdateController() {
    if (!Data || !Data->IsCurrent() || !Data->HealthData || !_AudioService) return;
    UpdateHealing(*Data->HealthData);
    UpdateArmor(*Data->HealthData);
}

void AudioHealingController::UpdateHealing(const shared::protocol::HealthData& health) {
    // The index starts at the integer maximum, so nothing plays before the first healing signal,
    // and it rests at 5 after the fourth step.
    if (_CurrentSoundIndex > 4) return;
    const float span = health.ExpectedHeal - _StartHealing;
    // A heal that was already complete when it began has no progress to hear.
    if (span == 0.0f) return;
    const float progress = (health.Heal - _StartHealing) / span;
    // From 20 to an expected 60 the span is 40, so step 2 plays once Heal reaches 40. One update
    // plays at most one step, so a jump to the end is heard over several updates.
    if (progress + engine::Mathf::Epsilon < static_cast<float>(_CurrentSoundIndex) * 0.25f) return;
    _AudioService->PlaySound2D(Data->Id(), "Healing_Progress_" + std::to_string(_CurrentSoundIndex));
    ++_CurrentSoundIndex;
}

void AudioHealingController::UpdateArmor(const shared::protocol::HealthData& health) {
    // ArmorValue is added to the maximum: 50 with a value of -50 leaves 0, which counts as no
    // armour.
    const bool left = MaxArmor() + health.ArmorValue() > 0.0f;
    if (!_HasArmor) {
        _HasArmor = left;
        return;
    }
    if (!left && *_HasArmor) {
        _HasArmor = false;
        _AudioService->PlaySound2D(Data->Id(), ArmorBreak);
    } else if (left && !*_HasArmor) {
        _HasArmor = true;
    }
}

float AudioHealingController::MaxArmor() const {
    const auto& map = Data->MaxHealthMapData;
    if (!map || !map->Map) return 0.0f;
    const auto found = map->Map->find(map->EquippedSetId);
    return found == map->Map->end() || !found->second ? 0.0f : found->second->MaxArmor;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioHealingController)
