#pragma once

#include <functional>
#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/units/data/AnimatorDataGroup.h"
#include "battle/common/weapons/PistolService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"

namespace fox::battle {

// Keeps one animation controller per unit, made when the unit's data is created (a later creation of
// the same id replaces it), routes every animator signal to the controller of its unit (none yet: the
// signal is dropped) and ticks the controllers once per frame. After the match end the revival signal
// no longer reaches them; the end-of-match clean-up shuts them down.
class AnimationContextService final : public battle::GameContextService {
    FOX_CLASS(AnimationContextService, "GamePlay.Animations.AnimationContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(AnimationContextService, FOX_DEPENDENCY(_SettingsGame),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_PistolService))

public:
    AnimationContextService() = default;

    void Load() override;
    void Unload() override;

    DataControllersProcessor::Routes GetSubscriptions() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

    // The pistol flag a unit's controller reads: the local player's own flag for the local player's
    // current unit, false for every other unit (whose guns the local pistol must not silence).
    static std::function<bool()> PistolFlagFor(const AnimatorDataGroup* group,
                                               std::function<bool()> localFlag);

private:
    std::shared_ptr<core::SettingsGameService> _SettingsGame;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<weapons::PistolService> _PistolService;
    bool _Ended = false;
};

}  // namespace fox::battle
