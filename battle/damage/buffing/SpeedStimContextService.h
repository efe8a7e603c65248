#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/damage/DamageDataGroups.h"
#include "core/frame/UnityEventProvider.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::buffing {

// Sets each unit's movement multiplier from its speed effects every frame: the strongest counts.
class SpeedStimContextService final : public battle::GameContextService {
    FOX_CLASS(SpeedStimContextService, "Gameplay.Features.Buffing.SpeedStimContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(SpeedStimContextService, FOX_DEPENDENCY(_EngineEventProvider))

public:
    SpeedStimContextService() = default;
    void Load() override;
    void Unload() override;
    void Tick();

private:
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::map<std::int32_t, std::shared_ptr<SpeedStimDataGroup>> _UnitMap;
    std::vector<std::shared_ptr<SpeedStimDataGroup>> _SpeedStimDatas;
    rt::ScopedSubscription update_;
};

}  // namespace fox::battle::buffing
