#pragma once

#include <string_view>

namespace fox::engine {
class PlayerPrefs;
}

namespace fox::core {
class GameSettingsState;
}

namespace fox::backend {
class DevModeConfigs;
}  // namespace fox::backend

namespace fox::backend {

// Developer mode, one setting for the whole client: off until the player's game settings
// (GameSettingsState.DevEnabled) or a developer-mode record (DevModeConfigs.DebugMode) turn it on;
// the one applied last decides. While it is off the command processor refuses developer commands
// (DeveloperSignals); the back-end peer refuses them by the same test unless it runs in developer mode.
class DeveloperMode {
public:
    // Where the game settings record is kept in the stored settings: the Base64 text of its bytes.
    static constexpr std::string_view SettingsKey = "Settings";

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void Apply(const core::GameSettingsState& settings);
    static void Apply(const DevModeConfigs& configs);
    // Applies the game settings stored under SettingsKey; without a readable record (which the storage
    // logs) developer mode is off.
    static void ApplyStoredSettings(engine::PlayerPrefs& prefs);

private:
    static bool _enabled;
};

}  // namespace fox::backend
