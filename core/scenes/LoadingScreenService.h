#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/ILoadingScreenView.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// Shows the loading screen while a scene is being built and hides it once every part of the scene
// has reported in (each kind of LoadingScreenCheckSignal once), or when told to close.
class LoadingScreenService final : public rt::Object, public ILoadableService {
    FOX_CLASS(LoadingScreenService, "LoadingScreenService", rt::Object, ILoadableService)
    FOX_DEPENDENCIES(LoadingScreenService, FOX_DEPENDENCY(_LoadingScreenView), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_SceneManagerService))

public:
    using EventType = LoadingScreenCheckSignal::EventType;

    static constexpr float PlayerIdFadeSeconds = 0.21f;

    void LoadService() override;

    bool IsShown() const { return _Shown; }
    const std::vector<EventType>& Events() const { return _Events; }
    const std::string& PlayerID() const { return _PlayerID; }

private:
    void ShowLoadingScreen();
    void TryHide();
    void Check(EventType type);

    std::shared_ptr<ILoadingScreenView> _LoadingScreenView;
    std::shared_ptr<SignalBus> _SignalBus;
    // Not owned; unused but for the scope it names.
    std::weak_ptr<SceneManagerService> _SceneManagerService;
    std::vector<EventType> _Events;
    std::string _PlayerID;
    bool _Shown = false;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::core
