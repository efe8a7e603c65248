#pragma once

#include <memory>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu {

// The identity of the app's current run for analytics: a random id and a start time, made when the
// global services load and again each time the app comes back to the foreground. Only the first
// session is announced.
class GameSessionService final : public rt::Object,
                                 public core::ILoadableService,
                                 public core::IUnloadableService {
    FOX_CLASS(GameSessionService, "Common.Core.Features.GameSession.GameSessionService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(GameSessionService, FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_EventProvider))
public:
    void LoadService() override;
    // Nothing to undo: the pause handler goes with the service.
    void UnloadService() override {}

    const rt::Guid& SessionGuid() const { return _SessionGuid; }
    const rt::DateTime& StartSessionDate() const { return _StartSessionDate; }

private:
    void NewSession();
    void OnPause(bool paused);

    std::shared_ptr<backend::IPlayerIdProvider> _RequestQueue;
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<core::UnityEventProvider> _EventProvider;
    rt::Guid _SessionGuid;
    rt::DateTime _StartSessionDate;
    rt::ScopedSubscription pause_;  // last: it ends before what the handler uses
};

}  // namespace fox::menu
