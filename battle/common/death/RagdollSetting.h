#pragma once

#include "core/settings/FGSettingsService.h"

namespace fox::battle {

// The ragdoll setting's key.
inline constexpr const char* RagdollSettingKey = "Ragdoll";

// Without a settings service the ragdoll is off, the game settings' default.
inline bool RagdollEnabled(core::FGSettingsService* settings) {
    return settings && settings->GetValue<bool>(RagdollSettingKey)->Value();
}

}  // namespace fox::battle
