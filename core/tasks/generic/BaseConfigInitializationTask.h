/*
 * Requests a config asset by path and finishes from the load callback: the arrived asset is
 * registered and loaded in the global container, then completion is reported. A missing loader or
 * asset ends in Fail, so the queue is not left waiting.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/di/ContainerHolder.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/tasks/Task.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Loads the config asset at the path (as it is, not copied) and registers, injects, initializes
// and loads it in the global container. A missing asset fails the list.
template <class T>
class BaseConfigInitializationTask : public Task {
    FOX_INLINE_CLASS(BaseConfigInitializationTask,
                     (detail::GenericTaskName<BaseConfigInitializationTask, T>(
                         "FG.Core.Initialization.Tasks.BaseConfigInitializationTask")),
                     Task)
    FOX_DEPENDENCIES(BaseConfigInitializationTask, FOX_DEPENDENCY(_ResourceLoaderService))

public:
    explicit BaseConfigInitializationTask(std::string path) : _Path(std::move(path)) {}

    void Run() override {
        if (!_ResourceLoaderService) {
            return Fail(detail::MissingDependency<IResourceLoaderService>(*this, "_ResourceLoaderService"));
        }
        _ResourceLoaderService->template LoadResourceAsync<T>(
            _Path, [this, alive = std::weak_ptr<const bool>(alive_)](T* loaded) {
                // Must stay the first check: the callback holds a bare this, and may arrive after
                // the task is destroyed. The expired weak pointer then stops it before any member
                // is touched.
                if (!alive.lock()) return;
                if (!loaded) {
                    return Fail(std::runtime_error("Cannot load " + rt::TypeOf<T>().FullName() +
                                                   " from resource path \"" + _Path + "\""));
                }
                // Comes before Complete, which can start the next task inside the call, and that
                // task may already need the config.
                detail::RegisterAndLoadEngineService<T>(*ContainerHolder::Container(), loaded);
                Complete();
            });
    }

private:
    std::shared_ptr<IResourceLoaderService> _ResourceLoaderService;
    std::string _Path;
    // Its lifetime is the task's own, as no other strong reference is kept.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace fox::core
