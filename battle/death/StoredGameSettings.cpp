/*
 * Reads the stored settings record and answers lookups by key from it. When nothing is stored or
 * decoding fails, Read still returns an object, whose _State stays null so that GetBool gives the
 * defaults.
 */
#include "battle/death/StoredGameSettings.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "core/logging/ConsoleLog.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Hashes.h"

namespace fox::battle {

std::shared_ptr<StoredGameSettings> StoredGameSettings::Read() {
    auto settings = std::make_shared<StoredGameSettings>();
    auto& prefs = engine::PlayerPrefs::Current();
    const std::string key(backend::SharedLogicClient::DeveloperMode::SettingsKey);
    if (!prefs.HasKey(key)) return settings;
    try {
        const auto bytes = rt::Base64Decode(prefs.GetString(key));
        // Thrown to reach the catch below, so bad Base64 and a failed deserialization both end in
        // a warning and the defaults.
        if (!bytes) throw std::runtime_error("not Base64");
        settings->_State = platform::MessagePackSerializer::Deserialize<backend::GameSettingsState>(*bytes);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("The stored game settings cannot be read (") + e.what() +
                                     "); the battle uses the defaults");
    }
    return settings;
}

bool StoredGameSettings::GetBool(std::string_view key) const {
    if (!_State) return key == "AimAssistEnabled";  // the record's defaults
    if (key == RagdollSettingKey) return _State->Ragdoll;
    if (key == "AimAssistEnabled") return _State->AimAssistEnabled;
    if (key == "ShootByButtonEnabled") return _State->ShootByButtonEnabled;
    // A key not listed above reads as off, with or without a record.
    return false;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::StoredGameSettings)
