#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/common/signals/ControlPointSignals.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/audio/battle/ControlPointProcessors.h"
#include "services/audio/battle/IAudioController.h"

namespace fox::services::audio {

// The control points' sound requests as sounds at the points: one processor per point, replaced by
// each request other than the one it already serves.
class ControlPointsAudioController final : public rt::Object, public IAudioController {
    FOX_CLASS(ControlPointsAudioController, "GamePlay.Audio.ControlPointsAudioController", rt::Object,
              IAudioController)
public:
    ControlPointsAudioController(std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<AudioService> audioService);

    void OnControlPointSoundSignal(const battle::modes::ControlPointSoundSignal& signal);
    void Update() override;
    void Dispose() override;

    // The processor of a request id at a place.
    std::shared_ptr<BaseControlPointProcessor> Create(const std::string& id,
                                                      const engine::Vector3& position) const;
    const std::map<std::int32_t, std::shared_ptr<BaseControlPointProcessor>>& Processors() const {
        return _Processors;
    }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<AudioService> _AudioService;
    std::map<std::int32_t, std::shared_ptr<BaseControlPointProcessor>> _Processors;
    rt::ScopedSubscription _Subscription;  // last: it ends before what it uses
};

}  // namespace fox::services::audio
