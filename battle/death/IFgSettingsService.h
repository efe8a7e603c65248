#pragma once

#include <string_view>

#include "runtime/Object.h"

namespace fox::battle {

// The player's game settings as the battle reads them, by key ("Ragdoll"). Without one registered
// every setting reads as off, which is the game settings' default for the ragdoll.
class IFgSettingsService {
    FOX_INTERFACE(IFgSettingsService, "Features.Settings.IFgSettingsService")
public:
    virtual bool GetBool(std::string_view key) const = 0;
};

// The ragdoll setting's key.
inline constexpr std::string_view RagdollSettingKey = "Ragdoll";

inline bool RagdollEnabled(const IFgSettingsService* settings) {
    return settings && settings->GetBool(RagdollSettingKey);
}

}  // namespace fox::battle
