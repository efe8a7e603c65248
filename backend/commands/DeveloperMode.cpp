#include "backend/commands/DeveloperMode.h"

#include <exception>

#include "backend/records/DevModeConfigs.h"
#include "core/logging/ConsoleLog.h"
#include "core/settings/GameSettingsState.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"

namespace fox::backend::SharedLogicClient {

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
    _enabled = configs.DebugMode == 1;
}

void DeveloperMode::ApplyStoredSettings(engine::PlayerPrefs& prefs) {
    _enabled = false;
    if (!prefs.HasKey(SettingsKey)) return;
    try {
        const auto bytes = rt::Base64Decode(prefs.GetString(SettingsKey));
        if (!bytes) throw std::runtime_error("not Base64");
        auto settings = platform::MessagePackSerializer::Deserialize<core::GameSettingsState>(*bytes);
        if (settings) Apply(*settings);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("DeveloperMode: the stored game settings cannot be read (") +
                                     e.what() + "); developer mode stays off");
    }
}

}  // namespace fox::backend::SharedLogicClient
