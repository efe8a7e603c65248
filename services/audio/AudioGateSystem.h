#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/audio/AudioGateSettingsConfig.h"
#include "services/audio/GateSystem.h"

namespace fox::services::audio {

// Passes an event when more than the sound id's crop time of game time has gone by since it last
// passed one. A sound id without settings passes every event (warned once per id).
class AudioGate final : public IGateFilter {
public:
    explicit AudioGate(std::string_view soundId);
    bool PassThrow() override;

private:
    std::optional<AudioGateSettings> _Settings;
    double _PassedTimestamp = -std::numeric_limits<double>::infinity();
};

class AudioGateSystem final : public GateSystem<AudioGate> {
protected:
    std::unique_ptr<AudioGate> CreateGate(std::string_view soundId) override {
        return std::make_unique<AudioGate>(soundId);
    }
};

}  // namespace fox::services::audio
