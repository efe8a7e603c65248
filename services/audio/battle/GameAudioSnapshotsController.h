#pragma once

#include <memory>

#include "core/settings/records/AudioSettings.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/audio/battle/IAudioController.h"

namespace fox::services::audio {

class AudioMixerService;

// The mixer through the match: the start snapshot at once as the start is known, fading into the
// default one; the end snapshot when the match ends. Keeps no state of its own.
class GameAudioSnapshotsController final : public rt::Object, public IAudioController {
    FOX_CLASS(GameAudioSnapshotsController, "GamePlay.Audio.GameAudioSnapshotsController", rt::Object,
              IAudioController)
public:
    GameAudioSnapshotsController(std::shared_ptr<core::SignalBus> signalBus,
                                 std::shared_ptr<AudioMixerService> mixerService,
                                 std::shared_ptr<core::AudioSettings> settings);

    void OnStartTimeDefined(const matchnet::StartTimeDefinedSignal& signal);
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void Update() override {}
    void Dispose() override { _Subscriptions.Reset(); }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<AudioMixerService> _AudioMixerService;
    std::shared_ptr<core::AudioSettings> _Settings;
    rt::ScopedSubscriptions _Subscriptions;  // last: they end before what they use
};

}  // namespace fox::services::audio
