#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/Nullable.h"
#include "runtime/Type.h"

namespace fox::engine {
class PlayerPrefs;
}

namespace fox::S {
class CommandContainer;
}

namespace fox::backend {
class DevModeConfigs;
class GameSettingsState;
}  // namespace fox::backend

namespace fox::backend::SharedLogicClient {

// Developer mode, one setting for the whole client: off until the player's game settings
// (GameSettingsState.DevEnabled) or a developer-mode record (DevModeConfigs.DebugMode) turn it on;
// the one applied last decides. While it is off the command processor refuses developer commands:
// the rules signals only the developer console sends (give all, unlock all, the offer overrides, the
// case advert timer), routed into the rules directly or through a promo code whose function names
// one. The back-end peer refuses them by the same test unless it runs in developer mode.
class DeveloperMode {
public:
    // Where the game settings record is kept in the stored settings: the Base64 text of its bytes.
    static constexpr std::string_view SettingsKey = "Settings";

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void Apply(const GameSettingsState& settings);
    static void Apply(const DevModeConfigs& configs);
    // Applies the stored game settings; without a readable record (which is logged) developer mode is
    // off.
    static void ApplyStoredSettings(engine::PlayerPrefs& prefs);

    static bool IsDeveloperSignal(std::string_view signalTypeName);
    static bool IsDeveloperSignal(const rt::Type& signalType) { return IsDeveloperSignal(signalType.Name()); }
    // Whether the promo function names a developer signal, as the promo module looks it up: by its
    // console names, or by its type name when it has none.
    static bool IsDeveloperPromoFunction(const rt::Nullable<std::string>& function);
    // The developer signal a command carries (its type name), empty for any other command and for
    // bytes that do not read as a command: the rules refuse those themselves.
    static std::string DeveloperSignalOf(const S::CommandContainer& envelope);
    static std::string DeveloperSignalOf(std::span<const std::uint8_t> serializedEnvelope);

private:
    static bool _enabled;
};

}  // namespace fox::backend::SharedLogicClient
