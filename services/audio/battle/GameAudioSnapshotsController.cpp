/*
 * Switches the mixer's snapshots on two match signals: the start time becoming known and the match
 * ending. The constructor subscribes both handlers, Dispose ends them, and the fade times come
 * from the audio settings.
 */
#include "services/audio/battle/GameAudioSnapshotsController.h"

#include <utility>

#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioSnapshots.h"

namespace fox::services::audio {

// Null settings are replaced by default ones, which lets the handlers read _Settings without a
// check.
GameAudioSnapshotsController::GameAudioSnapshotsController(std::shared_ptr<core::SignalBus> signalBus,
                                                           std::shared_ptr<AudioMixerService> mixerService,
                                                           std::shared_ptr<core::AudioSettings> settings)
    : _SignalBus(std::move(signalBus)),
      _AudioMixerService(std::move(mixerService)),
      _Settings(settings ? std::move(settings) : std::make_shared<core::AudioSettings>()) {
    if (!_SignalBus) return;
    _Subscriptions += _SignalBus->Subscribe<&GameAudioSnapshotsController::OnEndGame>(this);
    _Subscriptions += _SignalBus->Subscribe<&GameAudioSnapshotsController::OnStartTimeDefined>(this);
}

void GameAudioSnapshotsController::OnStartTimeDefined(const matchnet::StartTimeDefinedSignal&) {
    if (!_AudioMixerService) return;
    // The zero time applies the start snapshot at once, so the next call fades from it to the
    // default one; the order of the two calls matters.
    _AudioMixerService->SetSnapshot(AudioSnapshots::StartGame, 0.0f);
    _AudioMixerService->SetSnapshot(AudioSnapshots::Default, _Settings->StartGameToDefaultTime);
}

void GameAudioSnapshotsController::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    if (_AudioMixerService)
        _AudioMixerService->SetSnapshot(AudioSnapshots::EndGame, _Settings->DefaultToEndGameTime);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::GameAudioSnapshotsController)
