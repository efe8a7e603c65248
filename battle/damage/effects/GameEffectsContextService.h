#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/common/GameContextService.h"
#include "battle/common/damage/GameEffectController.h"
#include "core/frame/UnityEventProvider.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::effects {

// Keeps every unit's effects: adds what the add signals bring, expires the timed ones each frame, ends
// all but the endless ones when the unit dies, and all of them and their controllers when the match ends.
class GameEffectsContextService final : public battle::GameContextService {
    FOX_CLASS(GameEffectsContextService, "Gameplay.Features.Effects.GameEffectsContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(GameEffectsContextService, FOX_DEPENDENCY(_EngineEventProvider))

public:
    GameEffectsContextService() = default;
    void Load() override;
    void Unload() override;

    // The unit's controller, or null.
    GameEffectController* ControllerOf(std::int32_t unitId);

private:
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::map<std::int32_t, std::shared_ptr<GameEffectController>> _ControllerMap;
    rt::ScopedSubscription update_;
};

}  // namespace fox::battle::effects
