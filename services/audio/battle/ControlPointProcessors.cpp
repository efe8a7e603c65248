/*
 * Plays control point sounds at the point's position and paces the repeated tick of a capture. The
 * tick runs on game time checked once per update, so its real spacing is the interval rounded up
 * to a frame.
 */
#include "services/audio/battle/ControlPointProcessors.h"

#include <utility>

#include "engine/time/Time.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

BaseControlPointProcessor::BaseControlPointProcessor(std::shared_ptr<AudioService> audioService,
                                                     const engine::Vector3& position)
    : _AudioService(std::move(audioService)), _Position(position) {}

void BaseControlPointProcessor::PlaySound(std::string_view soundId, const engine::Vector3& position) const {
    // The point sounds are 3D entries only: a point at the origin is heard there too.
    if (_AudioService) _AudioService->PlayMonoSound(soundId, position);
}

ProcessControlPointProcessor::ProcessControlPointProcessor(std::shared_ptr<AudioService> audioService,
                                                           const engine::Vector3& position, float interval)
    : BaseControlPointProcessor(std::move(audioService), position), _Interval(interval) {}

void ProcessControlPointProcessor::Update() {
    const float now = engine::Time::time();
    // The last time starts at 0, so once game time is past the interval a new processor ticks on
    // its first update. Storing the current time rather than adding the interval means a long
    // frame gives one tick, not a burst of missed ones.
    if (now <= _FixedTime + _Interval) return;
    PlaySound("CP_Process", Position());
    _FixedTime = now;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::BaseControlPointProcessor)
FOX_TYPE(fox::services::audio::ProcessControlPointProcessor)
FOX_TYPE(fox::services::audio::CapturedAlliesControlPointProcessor)
FOX_TYPE(fox::services::audio::CapturedEnemiesControlPointProcessor)
FOX_TYPE(fox::services::audio::PauseControlPointProcessor)
FOX_TYPE(fox::services::audio::EmptyControlPointProcessor)
