#pragma once

#include "battle/weapons/melee/FGSettingsService.h"

namespace fox::battle {

// The ragdoll setting's key.
inline constexpr const char* RagdollSettingKey = "Ragdoll";

// Without a settings service the ragdoll is off, the game settings' default.
inline bool RagdollEnabled(weapons::FGSettingsService* settings) {
    return settings && settings->IsOn(RagdollSettingKey);
}

}  // namespace fox::battle
