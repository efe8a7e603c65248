#pragma once

#include <memory>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/coroutine/Coroutine.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// The time limit of the whole search, from the matchmaking scene's start to the joined room: when it
// runs out, the client goes back to the menu with an error.
class MaxMMTimeService final : public rt::Object,
                               public core::ILoadableService,
                               public core::IUnloadableService {
    FOX_CLASS(MaxMMTimeService, "MaxMMTimeService", rt::Object, core::ILoadableService,
              core::IUnloadableService)
    FOX_DEPENDENCIES(MaxMMTimeService, FOX_DEPENDENCY(_ConnectionSettings), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_SceneManagerService))

public:
    ~MaxMMTimeService() override;
    void LoadService() override;
    void UnloadService() override;

    // Ends the search at once as the limit does, for a failure that no later frame can mend.
    void Expire();
    // Seconds measured at the last frame.
    double DeltaTime() const { return _DeltaTime; }

private:
    engine::Coroutine Wait();
    void OnStopErrorHandling();
    void Stop();

    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    // Not owned: the scene manager outlives the matchmaking scene's services.
    std::weak_ptr<core::SceneManagerService> _SceneManagerService;
    engine::CoroutineHandle _ErrorHandler;
    // The engine's unscaled time, so that a paused or slowed game does not stretch the limit.
    double _StartTime = 0;
    double _DeltaTime = 0;
    bool expired_ = false;
    rt::ScopedSubscription stop_subscription_;
};

}  // namespace fox::matchnet
