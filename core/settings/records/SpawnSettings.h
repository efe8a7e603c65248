#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::core {

// How long the spawn button stays blocked after a death, and when the unit respawns by itself (seconds).
class SpawnSettings final : public Settings {
    FOX_CLASS(SpawnSettings, "Settings.GamePlay.Aim.SpawnSettings", Settings)
public:
    float BlockTime = 5.0f;
    float AutoRespawnDelay = 10.0f;
    FOX_TUNING_ASSET(SpawnSettings, FOX_TUNING_FIELD(BlockTime), FOX_TUNING_FIELD(AutoRespawnDelay))
};

}  // namespace fox::core
