/*
 * Turns each countdown signal from the bus into one 2D sound, through a subscription made in the
 * constructor and with no work per frame.
 */
#include "services/audio/battle/PrepareMatchTimerAudioController.h"

#include <utility>

#include "services/audio/AudioService.h"

namespace fox::services::audio {

PrepareMatchTimerAudioController::PrepareMatchTimerAudioController(std::shared_ptr<core::SignalBus> signalBus,
                                                                   std::shared_ptr<AudioService> audioService)
    : _SignalBus(std::move(signalBus)), _audioService(std::move(audioService)) {
    if (_SignalBus) _Subscription = _SignalBus->Subscribe<&PrepareMatchTimerAudioController::OnTick>(this);
}

void PrepareMatchTimerAudioController::OnTick(const battle::PrepareMatchTimeTickSignal& signal) {
    // Ticks of 3, 2 and 1 each play "TimerTick"; 0, or anything below it, plays "StopTimer".
    if (_audioService) _audioService->PlaySound2D(signal.Tick > 0 ? "TimerTick" : "StopTimer");
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::PrepareMatchTimerAudioController)
