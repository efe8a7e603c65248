#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/AudioSettings.h"
#include "engine/core/Ref.h"
#include "services/audio/AudioSourceData.h"
#include "services/audio/battle/LifetimeToken.h"
#include "services/audio/battle/UnitAudioDataGroup.h"
#include "ui/markers/SurfaceViews.h"

namespace fox::services::audio {

class AudioService;

// A unit's footsteps; of the two kinds exactly one is active for a unit: the first-person one for the
// local player, the third-person one for every other unit.
class BaseUnitFootstepAudioController : public battle::DataGroupController<UnitAudioDataGroup> {
    FOX_CLASS(BaseUnitFootstepAudioController, "GamePlay.Audio.BaseUnitFootstepAudioController",
              battle::DataGroupController<UnitAudioDataGroup>)
public:
    static constexpr const char* VolumeParameter = "FPS_Footsteps_Volume";

    void UpdateController() override;
    // The step of the surface (its entry in the settings, else the default track): 2D for the first
    // person, 3D at the unit's root for the third.
    void PlaySound(ui::SurfaceType type, const AudioSourceData* sourceData);

    virtual bool IsFps() const = 0;

protected:
    BaseUnitFootstepAudioController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                    std::shared_ptr<core::ILogger> logger,
                                    std::shared_ptr<core::AudioSettings> settings,
                                    std::shared_ptr<AudioService> audioService);
    virtual void OnUpdate() = 0;
    bool Active() const { return Data && Data->IsCurrent() == IsFps(); }

    std::shared_ptr<core::AudioSettings> Settings;
    std::shared_ptr<AudioService> _AudioService;
};

// The local player's steps, timed from the movement input, sounding like the ground under it.
class FpsUnitFootstepsAudioController final : public BaseUnitFootstepAudioController {
    FOX_CLASS(FpsUnitFootstepsAudioController, "GamePlay.Audio.FpsUnitFootstepsAudioController",
              BaseUnitFootstepAudioController)
public:
    FpsUnitFootstepsAudioController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                    std::shared_ptr<core::ILogger> logger,
                                    core::SettingsGameService& settings,
                                    std::shared_ptr<AudioService> audioService);
    bool IsFps() const override { return true; }
    ui::SurfaceDetector* Detector() const { return _SurfaceDetector.get(); }

protected:
    void OnUpdate() override;

private:
    ui::SurfaceDetector* FindDetector();

    engine::Ref<ui::SurfaceDetector> _SurfaceDetector;
    float _FixedTime = 0;
    std::shared_ptr<battle::MovementSettings> _MovementSettings;
};

// Every other unit's steps: one per foot event of its walking and running animations, strictly
// alternating from the right foot, as loud as its movement input.
class TpsUnitFootstepsAudioController final : public BaseUnitFootstepAudioController {
    FOX_CLASS(TpsUnitFootstepsAudioController, "GamePlay.Audio.TpsUnitFootstepsAudioController",
              BaseUnitFootstepAudioController)
public:
    static constexpr const char* LeftEvent = "Footstep_Left";
    static constexpr const char* RightEvent = "Footstep_Right";

    TpsUnitFootstepsAudioController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                    std::shared_ptr<core::ILogger> logger,
                                    core::SettingsGameService& settings,
                                    std::shared_ptr<AudioService> audioService);
    bool IsFps() const override { return false; }
    bool Listening() const { return _Listening; }

    void OnFootstep(std::int32_t footIndex);

protected:
    // The unit's view may come after its data: the listener is looked for again until found.
    void OnUpdate() override { Listen(); }

private:
    void Listen();

    std::int32_t lastFootIndex = 0;
    AudioSourceData _AudioSourceData;
    bool _Listening = false;
    LifetimeToken _Lifetime;
};

}  // namespace fox::services::audio
