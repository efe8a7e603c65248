#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/common/signals/BattleSignals.h"
#include "core/contexts/SignalListenerController.h"
#include "core/logging/ILogger.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "services/audio/AudioSourceViews.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "services/audio/gameplay/WeaponSoundsMapData.h"

namespace fox::services::audio {

using WeaponSoundsById = std::map<std::string, std::shared_ptr<WeaponSoundsMapData>, std::less<>>;

// Each unit's sources for its gameplay sound events, one per source host on its model, and the
// weapon's sound of an event asked for on the source of that event's kind.
class UnitAudioController final : public core::SignalListenerController {
public:
    UnitAudioController(std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<core::ILogger> logger, WeaponSoundsById weaponSoundsById);

    void OnUnitDataCreated(const std::shared_ptr<battle::DataCreatedSignal>& signal);
    // The unit's weapon sound of the event, on its source of that kind.
    void PlayWeaponEvent(std::int32_t unitId, GameplayAudioEventType event);
    // The unit's death, on its steps' source.
    void PlayDeath(std::int32_t unitId);

    // The sound of the weapon for the event; none (warned) when the weapon or its event has none.
    std::optional<std::string> GetWeaponSoundByEvent(const std::string& weaponId,
                                                     GameplayAudioEventType event) const;
    // The last "/" part of the active weapon's events map path; empty without one.
    static std::string WeaponId(const UnitAudioDataGroup& unit);
    engine::AudioSource* Source(std::int32_t unitId, GameplayAudioEventType event) const;

    void Dispose() override;

private:
    struct UnitSources {
        std::shared_ptr<UnitAudioDataGroup> Unit;
        std::map<GameplayAudioEventType, engine::Ref<engine::AudioSource>> Sources;
    };

    std::shared_ptr<core::ILogger> _Logger;
    WeaponSoundsById _WeaponSoundsById;
    std::map<std::int32_t, UnitSources> _Units;
};

}  // namespace fox::services::audio
