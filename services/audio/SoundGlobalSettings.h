/*
 * Holds three volumes that start at 1 and can be overridden one by one from JSON.
 */
#pragma once

#include "engine/resources/ScriptableObject.h"
#include "runtime/Json.h"

namespace fox::services::audio {

// Authored overall volumes; nothing reads them yet.
class SoundGlobalSettings final : public engine::ScriptableObject {
    FOX_CLASS(SoundGlobalSettings, "FG.Core.Settings.SoundGlobalSettings", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/SoundGlobalSettings";

    float MusicVolume = 1.0f;
    float UISoundVolume = 1.0f;
    float BattleSoundVolume = 1.0f;

    void ReadJson(const nlohmann::json& data) override {
        // The present value serves as the default, so a missing key changes nothing. A value that
        // is not convertible to a number makes the JSON library throw.
        MusicVolume = data.value("MusicVolume", MusicVolume);
        UISoundVolume = data.value("UISoundVolume", UISoundVolume);
        BattleSoundVolume = data.value("BattleSoundVolume", BattleSoundVolume);
    }
};

}  // namespace fox::services::audio
