/*
 * Keeps strings and integers in the engine's stored settings, saving after each set and reading
 * without a save. The settings object is looked up on each call.
 */
#include "backend/save/filesystem/DefaultSettingsStore.h"

#include "engine/settings/PlayerPrefs.h"

namespace fox::backend {

engine::PlayerPrefs& DefaultSettingsStore::Prefs() const {
    return _prefs != nullptr ? *_prefs : engine::PlayerPrefs::Current();
}

void DefaultSettingsStore::SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
    Prefs().Save();
}

std::string DefaultSettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs().GetString(key, defaultValue);
}

void DefaultSettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Prefs().SetInt(key, value);
    // The file storage orders its profile and checksum writes, so the value must be saved before
    // this returns.
    Prefs().Save();
}

std::int32_t DefaultSettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Prefs().GetInt(key, defaultValue);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::DefaultSettingsStore)
