#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "engine/core/Ref.h"
#include "services/audio/battle/LifetimeToken.h"
#include "services/audio/battle/UnitAudioDataGroup.h"

namespace fox::engine {
class Animator;
}

namespace fox::services::audio {

class AudioService;

// The sounds of a unit's own actions. Most hang on the action behaviours of its animator (the
// first-person one for the local player, the third-person one for the others); the gunshots of the
// other units come from the gunshot effect signal. Weapon sounds are named after the active weapon's
// definition: its first two "_" parts, or only the first for the group name, then the action word.
class AudioUnitEventController final : public battle::DataGroupController<UnitAudioDataGroup> {
    FOX_CLASS(AudioUnitEventController, "GamePlay.Audio.AudioUnitEventController",
              battle::DataGroupController<UnitAudioDataGroup>)
public:
    enum class NameRule { Full, Group };

    AudioUnitEventController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                             std::shared_ptr<core::ILogger> logger,
                             std::shared_ptr<AudioService> audioService);

    void OnWeaponCached(const battle::weapons::WeaponViewesIsCachedSignal& signal);
    void OnLive(const battle::LiveLocalSignal& signal);
    void OnShoot(const battle::network::GunshotVfxSignal& signal);
    void OnDeath(const battle::DeathLocalSignal& signal);

    void PlaySound(std::string_view audioType, NameRule rule, bool onlyFps, bool snapToUnit = false);

    // The track names of a weapon definition name; empty when it has fewer than two "_" parts.
    static std::string GetWeaponTrackName(std::string_view weaponName, std::string_view audioType);
    static std::string GetWeaponGroupTrackName(std::string_view weaponName, std::string_view audioType);

    engine::Animator* CurrentAnimator() const { return _CurrentAnimator.get(); }

private:
    void BindAnimator();
    void PlayLocal(const char* track);
    void PlayMelee();
    // The action, run only while this controller lives: the animator may outlive it.
    std::function<void()> WhileAlive(std::function<void()> action) const {
        return _Lifetime.Guard(std::move(action));
    }

    std::shared_ptr<AudioService> _AudioService;
    engine::Ref<engine::Animator> _CurrentAnimator;
    bool _WarnedWeaponName = false;
    LifetimeToken _Lifetime;
};

}  // namespace fox::services::audio
