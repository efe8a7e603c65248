#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/assets/LoadingProgressSignals.h"

namespace fox::services::assets {

// What the caching pop-up shows: the item's name and the queue tasks it waits for.
struct LoadingProgressObserver {
    std::string Name;
    std::shared_ptr<const CacheTaskList> ObservedTasks;
};

// Follows the downloads of the tasks a requester shows the caching pop-up for, counting one task each
// time a download of it finishes (a pre-empted one too), and closes the pop-up the frame after the
// count reaches the list's length. Global; main thread, one step a frame.
class LoadingProgressService final : public rt::Object,
                                     public core::ILoadableService,
                                     public core::IUnloadableService {
    FOX_CLASS(LoadingProgressService, "FG.Core.AssetBundles.LoadingProgressService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(LoadingProgressService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_CoroutineExecutor))
public:
    ~LoadingProgressService() override;

    void LoadService() override;
    void UnloadService() override;

    // The observer the pop-up draws, while watching.
    const std::optional<LoadingProgressObserver>& ObservedTasks() const { return _ObservedTasks; }
    bool Watching() const { return _Routine.running(); }
    // The download being waited for: the first task whose operation exists and is not finished.
    static const AssetBundleCacheTask* ActiveTask(const CacheTaskList& tasks);

private:
    void Show(const ShowBundleCachingProgressSignal& signal);
    void Stop(const StopObserveLoadingSignal&);
    void StopRoutine();
    engine::Coroutine Progress(std::shared_ptr<const CacheTaskList> tasks);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    engine::CoroutineHandle _Routine;
    std::optional<LoadingProgressObserver> _ObservedTasks;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::assets
