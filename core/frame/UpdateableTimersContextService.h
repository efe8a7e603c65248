#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/TimersController.h"
#include "core/frame/UnityEventProvider.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// The named timers of the whole run, advanced on the frame event of UnityEventProvider while the
// service is loaded.
class UpdateableTimersContextService final : public CoreContextService {
    FOX_CLASS(UpdateableTimersContextService, "Common.Features.Timers.UpdateableTimersContextService",
              CoreContextService)
    FOX_DEPENDENCIES(UpdateableTimersContextService, FOX_DEPENDENCY(_UnityEventProvider))

public:
    void Load() override;
    void Unload() override;

    void SetTimer(std::shared_ptr<TimerProcessor> timer);
    void KillTimer(const std::vector<std::string>& ids);

    // Null before the first Load.
    TimersController* Controller() const { return controller_.get(); }

private:
    void Tick();

    engine::Ref<UnityEventProvider> _UnityEventProvider;
    std::unique_ptr<TimersController> controller_;
    rt::ScopedSubscription tick_;  // last: it ends before the controller goes
};

}  // namespace fox::core
