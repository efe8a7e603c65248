/*
 * Holds the switch in a plain static bool without locking; both Apply overloads overwrite it, and
 * loading stored settings ends in the first of them.
 */
#include "backend/commands/DeveloperMode.h"

#include "backend/records/DevModeConfigs.h"
#include "core/settings/GameSettingsState.h"
#include "core/storage/PreferencesStorage.h"

namespace fox::backend {

bool DeveloperMode::_enabled = false;

bool DeveloperMode::Enabled() {
    return _enabled;
}

void DeveloperMode::SetEnabled(bool enabled) {
    _enabled = enabled;
}

void DeveloperMode::Apply(const core::GameSettingsState& settings) {
    _enabled = settings.DevEnabled;
}

void DeveloperMode::Apply(const DevModeConfigs& configs) {
    // Exactly 1 turns the mode on; 0, 2 or another value turns it off.
    _enabled = configs.DebugMode == 1;
}

void DeveloperMode::ApplyStoredSettings(engine::PlayerPrefs& prefs) {
    // Cleared before loading, so an earlier true cannot outlast a failed load.
    _enabled = false;
    auto settings = core::PreferencesStorage(&prefs).LoadData<core::GameSettingsState>(SettingsKey, nullptr);
    if (settings) Apply(*settings);
}

}  // namespace fox::backend
