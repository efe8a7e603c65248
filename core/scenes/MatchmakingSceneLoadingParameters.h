#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/scenes/SceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/scenes/SceneType.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// The matchmaking scene. A connection error while it is up makes its next unloading also drop the
// battle interface and the room-service connection; a completed load goes straight on to the
// match's battle map.
class MatchmakingSceneLoadingParameters final : public SceneLoadingParameters {
    FOX_CLASS(MatchmakingSceneLoadingParameters, "MatchmakingSceneLoadingParameters", SceneLoadingParameters)
    FOX_DEPENDENCIES(MatchmakingSceneLoadingParameters, FOX_DEPENDENCY(_SceneManagerService),
                     FOX_DEPENDENCY(_SignalBus))

public:
    // The battle map of the match found, read from the match data (which the match-network layer
    // owns and registers this source for); none while there is no match.
    using MatchMapSource = std::function<std::optional<SceneType>()>;
    static void SetMatchMapSource(MatchMapSource source);

    std::optional<TaskList> LoadingTasks() override;
    std::optional<TaskList> UnloadingTasks() override;
    void BeforeLoad() override;
    void AfterLoad() override;

    bool IsError() const { return _IsError; }

private:
    // Not owned: the scene manager owns these parameters.
    std::weak_ptr<SceneManagerService> _SceneManagerService;
    std::shared_ptr<SignalBus> _SignalBus;
    bool _IsError = false;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::core
