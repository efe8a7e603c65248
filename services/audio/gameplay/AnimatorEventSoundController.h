#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/SignalListenerController.h"
#include "engine/audio/AudioSource.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {
class GameUiService;
}

namespace fox::services::audio {

// The battle interface's animation sounds: every sound event of a listener view in its panels is
// asked for on the outer bus with the view's source.
class AnimatorEventSoundController final : public core::SignalListenerController {
public:
    AnimatorEventSoundController(std::shared_ptr<core::Context> context,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 const battle::GameUiService* gameUiService);

    void Dispose() override { _Links.Reset(); }
    std::size_t ListenedViews() const { return _Listened; }

private:
    void OnPlaySound(const std::string& soundId, engine::AudioSource* source);

    std::size_t _Listened = 0;
    rt::ScopedSubscriptions _Links;  // last: they end before what they use
};

}  // namespace fox::services::audio
