#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "services/audio/battle/UnitAudioDataGroup.h"

namespace fox::services::audio {

class AudioService;

// The local player's heal, heard in four steps as it fills, and its armour's break. Other units are
// silent here.
class AudioHealingController final : public battle::DataGroupController<UnitAudioDataGroup> {
    FOX_CLASS(AudioHealingController, "GamePlay.Audio.AudioHealingController",
              battle::DataGroupController<UnitAudioDataGroup>)
public:
    static constexpr const char* ArmorBreak = "Armor_Break";

    AudioHealingController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                           std::shared_ptr<core::ILogger> logger, std::shared_ptr<AudioService> audioService);

    void OnHealing(const battle::weapons::HealingInputSignal& signal);
    void UpdateController() override;

private:
    void UpdateHealing(const shared::protocol::HealthData& health);
    void UpdateArmor(const shared::protocol::HealthData& health);
    float MaxArmor() const;

    std::shared_ptr<AudioService> _AudioService;
    float _StartHealing = 0.0f;
    std::int32_t _CurrentSoundIndex = std::numeric_limits<std::int32_t>::max();
    // Unknown until the first check: a unit that starts without armour has none to lose.
    std::optional<bool> _HasArmor;
};

}  // namespace fox::services::audio
