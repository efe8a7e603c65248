#pragma once

#include <vector>

#include "battle/common/weapons/DamageViews.h"
#include "core/contexts/GameContextService.h"
#include "engine/core/Ref.h"
#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

// Shows and hides the battle's critical-point markers on SwitchPhysicsSignal. The points are the ones
// loaded at the first switch: those made later stay as they are.
class DevelopPhysicsContextService final : public core::GameContextService {
    FOX_CLASS(DevelopPhysicsContextService, "GamePlay.Develop.DevelopPhysicsContextService",
              core::GameContextService)
public:
    void Load() override;
    void Unload() override;

    void SwitchPhysics();

private:
    std::vector<engine::Ref<battle::weapons::CriticalPointView>> _ObjectsForSwitch;
    bool found_ = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
