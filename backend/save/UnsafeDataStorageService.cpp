/*
 * Moves JSON text between the templates of the header and the engine's stored settings.
 */
#include "backend/save/UnsafeDataStorageService.h"

#include "engine/settings/PlayerPrefs.h"

namespace fox::backend {

engine::PlayerPrefs& UnsafeDataStorageService::Prefs() const {
    return _prefs != nullptr ? *_prefs : engine::PlayerPrefs::Current();
}

std::string UnsafeDataStorageService::ReadText(std::string_view name) const {
    return Prefs().GetString(name);
}

void UnsafeDataStorageService::WriteText(std::string_view name, const std::string& text) {
    Prefs().SetString(name, text);
    // Saved with each write, so a record does not wait for a later save of the settings.
    Prefs().Save();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::UnsafeDataStorageService)
