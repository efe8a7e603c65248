#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Registers the object registered as S in C a second time, as the instance of A; when it is not
// an A (or there is none), A is registered with no object.
template <class S, class A, class C = Container>
class RegisterServiceAsTask : public AutoCompletedTask {
    FOX_INLINE_CLASS(RegisterServiceAsTask,
                     (detail::GenericTaskName<RegisterServiceAsTask, S, A, C>(
                         "FG.Core.Initialization.Tasks.RegisterServiceAsTask")),
                     AutoCompletedTask)
    FOX_DEPENDENCIES(RegisterServiceAsTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        if (!_Container) return Fail(detail::MissingDependency<C>(*this, "_Container"));
        AutoCompletedTask::Run();
    }

protected:
    void AutoCompletedRun() override {
        std::shared_ptr<A> as = std::dynamic_pointer_cast<A>(_Container->template Resolve<S>());
        _Container->template RegisterInstance<A>(std::move(as));
    }

private:
    std::shared_ptr<C> _Container;
};

}  // namespace fox::core
