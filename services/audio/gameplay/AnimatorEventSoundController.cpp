/*
 * Passes sound events from the UI service's animator listener views on to the signal bus as
 * PlaySoundSignal. The constructor links to the views, and OnPlaySound then fires one signal per
 * event.
 */
#include "services/audio/gameplay/AnimatorEventSoundController.h"

#include <utility>

#include "battle/common/ui/GameUiService.h"
#include "services/audio/gameplay/AnimatorEventSoundListenerView.h"
#include "services/audio/gameplay/GameplaySoundSignals.h"

namespace fox::services::audio {

AnimatorEventSoundController::AnimatorEventSoundController(std::shared_ptr<core::Context> context,
                                                           std::shared_ptr<core::SignalBus> signalBus,
                                                           const battle::GameUiService* gameUiService)
    : SignalListenerController(std::move(context), std::move(signalBus)) {
    if (!gameUiService) return;
    // Views are collected once, here, so one that appears later is not heard by this controller.
    for (AnimatorEventSoundListenerView* view : gameUiService->GetViews<AnimatorEventSoundListenerView>()) {
        _Links += view->PlaySoundEventActivated.Subscribe<&AnimatorEventSoundController::OnPlaySound>(this);
        ++_Listened;
    }
}

void AnimatorEventSoundController::OnPlaySound(const std::string& soundId, engine::AudioSource* source) {
    // The signal carries the sound id with the source the view named; without a bus the event is
    // dropped.
    if (SignalBus) SignalBus->FireSignal(PlaySoundSignal{soundId, engine::Ref<engine::AudioSource>(source)});
}

}  // namespace fox::services::audio
