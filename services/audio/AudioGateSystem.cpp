/*
 * Looks up a sound's crop time once, at construction, and throttles its events by game time.
 */
#include "services/audio/AudioGateSystem.h"

#include <set>

#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"

namespace fox::services::audio {

AudioGate::AudioGate(std::string_view soundId) {
    if (const AudioGateSettings* settings = AudioGateSettingsConfig::Instance().GetSettings(soundId)) {
        _Settings = *settings;
        return;
    }
    static std::set<std::string, std::less<>> warned;
    if (warned.insert(std::string(soundId)).second)
        core::ConsoleLog::LogWarning("AudioGate: no gate settings for " + std::string(soundId) +
                                     ", every event passes");
}

bool AudioGate::PassThrow() {
    if (!_Settings) return true;
    const double now = engine::Time::timeAsDouble();
    // With a crop time of 0.2, an event passes at 1.0, is refused at 1.15 and passes at 1.25, as a
    // refusal does not move the timestamp.
    if (now > _PassedTimestamp + static_cast<double>(_Settings->CropTime)) {
        _PassedTimestamp = now;
        return true;
    }
    return false;
}

}  // namespace fox::services::audio
