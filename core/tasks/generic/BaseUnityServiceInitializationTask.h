#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Registers, in the global container, the component singleton S for I: kept across scene loads
// when persistent, made on the first resolve when lazy, copied from the prefab at the load path
// when one is given.
template <class I, class S = I>
class BaseUnityServiceInitializationTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(BaseUnityServiceInitializationTask,
                     (detail::GenericTaskName<BaseUnityServiceInitializationTask, I, S>(
                         "FG.Core.Initialization.Tasks.BaseUnityServiceInitializationTask")),
                     AutoCompletedTask)

public:
    BaseUnityServiceInitializationTask(bool persistent, bool lazyInit,
                                       std::optional<std::string> loadPath = {})
        : _Persistent(persistent), _LazyInit(lazyInit), _LoadPath(std::move(loadPath)) {}

protected:
    void AutoCompletedRun() override {
        ContainerExtensions::RegisterUnitySingletonLazyOrNot<I, S>(*ContainerHolder::Container(), {},
                                                                   _Persistent, _LazyInit, _LoadPath);
    }

private:
    bool _Persistent;
    bool _LazyInit;
    std::optional<std::string> _LoadPath;
};

}  // namespace fox::core
