#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/Task.h"
#include "services/assets/AssetBundleCacheTask.h"

namespace fox::services::assets {

// The start-up step that puts the bundles shipped in the app's streaming assets into the bundle cache:
// each one whose manifest version is not cached yet is queued locally at High, and the task completes
// once all of them are in. It waits as long as the manifest and the copies take; it never fails.
class LocalBundlesCachingTask final : public core::Task {
    FOX_CLASS(LocalBundlesCachingTask, "FG.Core.AssetBundles.LocalBundlesCachingTask", core::Task)
    FOX_DEPENDENCIES(LocalBundlesCachingTask, FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_ResourceLoaderService))
public:
    void Run() override;

    // The queue's tasks still awaited (one entry per listed name that was not cached).
    const std::vector<std::shared_ptr<AssetBundleCacheTask>>& CachingTasks() const { return _CachingTasks; }

private:
    void Answered(const std::string& name, bool cached);
    void Finished(AssetBundleCacheTask& task);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::vector<std::shared_ptr<AssetBundleCacheTask>> _CachingTasks;
    std::size_t pending_ = 0;
    std::size_t listed_ = 0;
    // The answers and deliveries may come after the task is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace fox::services::assets
