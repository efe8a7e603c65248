#pragma once

#include <map>
#include <memory>

#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/listeners/CreateListenerSignal.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Guid.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// Runs one routine per listener of the battle until it is killed by its id or the battle unloads.
class DataListeningContextService final : public GameContextService {
    FOX_CLASS(DataListeningContextService, "DataListeners.DataListeningContextService", GameContextService)
    FOX_DEPENDENCIES(DataListeningContextService, FOX_DEPENDENCY(_GameContext),
                     FOX_DEPENDENCY(_CoroutineExecutor))

public:
    void Load() override;
    void Unload() override;

    bool HasListener(const rt::Guid& id) const { return _CoroutineDictionary.count(id) != 0; }

private:
    void OnCreateListener(const CreateListenerSignal& signal);
    void OnCreateSimpleListener(const CreateSimpleSignalListener& signal);
    void OnKillListener(const KillListenerSignal& signal);
    // False, with the console error, when the id is taken.
    bool CanCreate(const rt::Guid& id) const;

    engine::Coroutine DataListenerRoutine(CreateListenerSignal signal);
    engine::Coroutine SimpleListenerRoutine(CreateSimpleSignalListener signal);
    engine::Coroutine WaitForCondition(std::function<bool()> condition, float seconds);

    std::shared_ptr<GameContext> _GameContext;
    std::shared_ptr<ICoroutineExecutor> _CoroutineExecutor;
    std::map<rt::Guid, engine::CoroutineHandle> _CoroutineDictionary;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::core
