#pragma once

#include "backend/save/filesystem/ISettingsStore.h"
#include "runtime/Object.h"

namespace fox::engine {
class PlayerPrefs;
}

namespace fox::backend {

// The engine's stored settings. A value set here is written to the settings file at once: the profile
// checksum must survive a crash together with the profile it describes.
class DefaultSettingsStore final : public rt::Object, public ISettingsStore {
    FOX_CLASS(DefaultSettingsStore, "CorvidLib.SaveSystem.FileSystemStorage.DefaultSettingsStore", rt::Object,
              ISettingsStore)
public:
    // Without an instance, the engine's current stored settings at the time of each call.
    explicit DefaultSettingsStore(engine::PlayerPrefs* prefs = nullptr) : _prefs(prefs) {}

    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;

private:
    engine::PlayerPrefs& Prefs() const;

    engine::PlayerPrefs* _prefs;
};

}  // namespace fox::backend
