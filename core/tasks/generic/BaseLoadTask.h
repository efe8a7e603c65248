#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/di/Container.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/tasks/Task.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Base of the tasks that load a resource by path and register it in C once it has arrived. A
// resource that does not exist fails the list rather than leaving it waiting for ever.
template <class C = Container>
class BaseLoadTask : public Task {
    FOX_INLINE_CLASS(BaseLoadTask,
                     (detail::GenericTaskName<BaseLoadTask, C>("FG.Core.Initialization.Tasks.BaseLoadTask")),
                     Task)
    FOX_DEPENDENCIES(BaseLoadTask, FOX_PROTECTED_DEPENDENCY(_ResourceLoaderService),
                     FOX_PROTECTED_DEPENDENCY(_Container))

protected:
    explicit BaseLoadTask(std::string path) : _Path(std::move(path)) {}

    // Fails the task and answers false when a dependency is missing.
    bool DependenciesReady() {
        if (!_ResourceLoaderService) {
            Fail(detail::MissingDependency<IResourceLoaderService>(*this, "_ResourceLoaderService"));
            return false;
        }
        if (!_Container) {
            Fail(detail::MissingDependency<C>(*this, "_Container"));
            return false;
        }
        return true;
    }

    void FailMissingResource(const rt::Type& type) {
        Fail(std::runtime_error("Cannot load " + type.FullName() + " from resource path \"" + _Path + "\""));
    }

    // Wraps a load callback so that it does nothing once the task is gone.
    template <class F>
    auto WhileAlive(F f) {
        return [alive = std::weak_ptr<const bool>(alive_), f = std::move(f)](auto* loaded) {
            if (alive.lock()) f(loaded);
        };
    }

    std::shared_ptr<IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<C> _Container;
    std::string _Path;

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace fox::core
