#pragma once

#include <memory>

#include "battle/common/signals/PrepareMatchSignals.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/audio/battle/IAudioController.h"

namespace fox::services::audio {

class AudioService;

// The countdown before the match: a tick for every second left, the stop sound at its end.
class PrepareMatchTimerAudioController final : public rt::Object, public IAudioController {
    FOX_CLASS(PrepareMatchTimerAudioController, "GamePlay.Audio.PrepareMatchTimerAudioController", rt::Object,
              IAudioController)
public:
    PrepareMatchTimerAudioController(std::shared_ptr<core::SignalBus> signalBus,
                                     std::shared_ptr<AudioService> audioService);

    void OnTick(const battle::PrepareMatchTimeTickSignal& signal);
    void Update() override {}
    void Dispose() override { _Subscription = {}; }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<AudioService> _audioService;
    rt::ScopedSubscription _Subscription;  // last: it ends before what it uses
};

}  // namespace fox::services::audio
