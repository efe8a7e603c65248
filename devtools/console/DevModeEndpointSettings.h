#pragma once

#include <string>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::devtools {

// Where the developer list answers and the key its answers are signed with: the asset
// "Config/DevModeEndpointSettings". Without an address no check is made.
class DevModeEndpointSettings final : public core::Settings {
    FOX_CLASS(DevModeEndpointSettings, "GamePlay.DevMode.DevModeEndpointSettings", core::Settings)
public:
    // The endpoint's whole address; "?id=<device>&nonce=<nonce>" is added to it.
    std::string Url;
    // The answers' Ed25519 public key, 64 hexadecimal digits.
    std::string PublicKey;
    float TimeoutSeconds = 10.0f;
    FOX_TUNING_ASSET(DevModeEndpointSettings, FOX_TUNING_FIELD(Url), FOX_TUNING_FIELD(PublicKey),
                     FOX_TUNING_FIELD(TimeoutSeconds))
};

}  // namespace fox::devtools
