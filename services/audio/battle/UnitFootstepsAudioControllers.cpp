/*
 * Plays a unit's footsteps in one of two ways. The first-person controller reads the movement
 * input every frame and spaces its steps by time, while the third-person one waits for foot events
 * from the unit's animator listener. Both end in PlaySound, which picks the track and plays it in
 * 2D or 3D. Active() guards both the per-frame work and the playing, so the controller of the
 * wrong kind for its unit makes no sound.
 */
#include "services/audio/battle/UnitFootstepsAudioControllers.h"

#include <cmath>
#include <utility>

#include "battle/animation/AnimatorEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

BaseUnitFootstepAudioController::BaseUnitFootstepAudioController(
    const std::shared_ptr<shared::protocol::IDataGroup>& group, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::AudioSettings> settings, std::shared_ptr<AudioService> audioService)
    : DataGroupController(group, std::move(logger)),
      Settings(std::move(settings)),
      _AudioService(std::move(audioService)) {}

void BaseUnitFootstepAudioController::UpdateController() {
    // Active() also proves that Data is set, so OnUpdate may use it without a check.
    if (Active()) OnUpdate();
}

void BaseUnitFootstepAudioController::PlaySound(ui::SurfaceType type, const AudioSourceData* sourceData) {
    // Active() is checked again because animator events reach this method without passing through
    // UpdateController.
    if (!Active() || !_AudioService || !Settings) return;
    // The default track stands unless an entry matches the surface; with duplicate entries the
    // first one wins.
    const std::string* track = &Settings->DefaultSoundId;
    for (const auto& surface : Settings->FootstepsAudioData) {
        if (surface.Type == static_cast<std::uint8_t>(type)) {
            track = &surface.SoundId;
            break;
        }
    }
    // A 3D sound needs a position, so a third-person step is dropped while the unit has no root.
    if (IsFps()) {
        _AudioService->PlaySound2D(Data->Id(), *track, sourceData);
    } else if (engine::GameObject* root = Data->Root()) {
        _AudioService->PlaySound3D(Data->Id(), *track, root->transform()->position(), sourceData);
    }
}

FpsUnitFootstepsAudioController::FpsUnitFootstepsAudioController(
    const std::shared_ptr<shared::protocol::IDataGroup>& group, std::shared_ptr<core::ILogger> logger,
    core::SettingsGameService& settings, std::shared_ptr<AudioService> audioService)
    : BaseUnitFootstepAudioController(group, std::move(logger), settings.GetSettings<core::AudioSettings>(),
                                      std::move(audioService)),
      _MovementSettings(settings.GetSettings<battle::MovementSettings>()) {
    // The unit's view may not exist yet; OnUpdate repeats the search when a step is due.
    FindDetector();
}

ui::SurfaceDetector* FpsUnitFootstepsAudioController::FindDetector() {
    if (!_SurfaceDetector)
        if (engine::GameObject* root = Data ? Data->Root() : nullptr)
            _SurfaceDetector = root->GetComponentInChildren<ui::SurfaceDetector>(true);
    return _SurfaceDetector.get();
}

void FpsUnitFootstepsAudioController::OnUpdate() {
    const auto* move = Data->MoveData.get();
    if (!move || !move->HasInput()) return;
    if (move->IsTackling || (Data->DeathData && Data->DeathData->IsDead)) return;
    // The input's length decides whether the unit moves: (0.6, 0.8) gives 1.0, and a length at or
    // below StayLimit counts as standing.
    const float input = std::hypot(move->Vector.x, move->Vector.y);
    if (_MovementSettings && input <= _MovementSettings->StayLimit) return;
    const float interval = move->IsRunning ? Settings->RunInterval : Settings->WalkInterval;
    const float volume = move->IsRunning ? Settings->RunVolume : Settings->WalkVolume;
    const float now = engine::Time::time();
    // With a last step at 10.0 and an interval of 0.5, the next one plays on the first frame later
    // than 10.5. Standing still does not reset the time, so after a longer pause the first step
    // sounds at once.
    if (now > _FixedTime + interval) {
        const ui::SurfaceDetector* detector = FindDetector();
        // Without a detector the surface is None, which gives the default track unless the
        // settings have an entry for None.
        PlaySound(detector ? detector->CurrentSurfaceType() : ui::SurfaceType::None, nullptr);
        _FixedTime = now;
    }
    // The volume is set on every moving frame, not just on steps, so a change between walking and
    // running does not wait for the next step.
    if (const auto& mixer = _AudioService->AudioMixerService())
        mixer->SetExposedParameter(VolumeParameter, volume);
}

TpsUnitFootstepsAudioController::TpsUnitFootstepsAudioController(
    const std::shared_ptr<shared::protocol::IDataGroup>& group, std::shared_ptr<core::ILogger> logger,
    core::SettingsGameService& settings, std::shared_ptr<AudioService> audioService)
    : BaseUnitFootstepAudioController(group, std::move(logger), settings.GetSettings<core::AudioSettings>(),
                                      std::move(audioService)) {
    Listen();
}

void TpsUnitFootstepsAudioController::Listen() {
    // Once both actions are set the search stops; until then each active update tries again.
    if (_Listening || !Data) return;
    engine::GameObject* root = Data->Root();
    auto* listener = root ? root->GetComponentInChildren<battle::AnimatorEventSoundListener>(true) : nullptr;
    if (!listener) return;
    // The listener belongs to the scene and the lambda holds a raw this, so the guard drops events
    // that come after the controller is gone.
    listener->SetAction(LeftEvent,
                        _Lifetime.Guard<const std::string&>([this](const std::string&) { OnFootstep(1); }));
    listener->SetAction(RightEvent,
                        _Lifetime.Guard<const std::string&>([this](const std::string&) { OnFootstep(0); }));
    _Listening = true;
}

void TpsUnitFootstepsAudioController::OnFootstep(std::int32_t footIndex) {
    // Right is due at 0, left at 1; a repeated foot is dropped.
    if (footIndex != lastFootIndex) return;
    // A dead body's animator may still walk on its last networked input: it makes no steps.
    if (Data && Data->DeathData && Data->DeathData->IsDead) return;
    const auto* move = Data ? Data->MoveData.get() : nullptr;
    // An input of (0.3, 0.4) gives a ratio of 0.5; without movement data the ratio is 0.
    _AudioSourceData.VolumeRatio = move ? std::hypot(move->Vector.x, move->Vector.y) : 0.0f;
    PlaySound(ui::SurfaceType::None, &_AudioSourceData);
    // Despite its name the field holds the foot due next: 0 becomes 1 and 1 becomes 0. Steps
    // dropped above return before this line and leave it unchanged.
    lastFootIndex = 1 - lastFootIndex;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::BaseUnitFootstepAudioController)
FOX_TYPE(fox::services::audio::FpsUnitFootstepsAudioController)
FOX_TYPE(fox::services::audio::TpsUnitFootstepsAudioController)
