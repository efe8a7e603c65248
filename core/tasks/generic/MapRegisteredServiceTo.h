#pragma once

#include <memory>
#include <stdexcept>

#include "core/di/Container.h"
#include "core/di/InvalidCastException.h"
#include "core/tasks/Task.h"
#include "core/tasks/generic/GenericTaskSupport.h"

namespace fox::core {

// Registers the object registered as S in C a second time, as the instance of A; fails the list
// when S is not registered.
template <class S, class A, class C = Container>
class MapRegisteredServiceTo : public Task {
    FOX_INLINE_CLASS(MapRegisteredServiceTo,
                     (detail::GenericTaskName<MapRegisteredServiceTo, S, A, C>(
                         "FG.Core.Initialization.Tasks.MapRegisteredServiceTo")),
                     Task)
    FOX_DEPENDENCIES(MapRegisteredServiceTo, FOX_DEPENDENCY(_Container))

public:
    void Run() override {
        if (!_Container) return Fail(detail::MissingDependency<C>(*this, "_Container"));
        std::shared_ptr<S> service = _Container->template Resolve<S>();
        if (!service) {
            return Fail(std::runtime_error("service not exists in container " + rt::TypeOf<S>().FullName()));
        }
        std::shared_ptr<A> as = std::dynamic_pointer_cast<A>(service);
        // Mapping to a type the service does not have would register nothing under A.
        if (!as)
            return Fail(
                InvalidCastException(ToObject(service)->GetType().FullName(), rt::TypeOf<A>().FullName()));
        _Container->template RegisterInstance<A>(std::move(as));
        Complete();
    }

private:
    std::shared_ptr<C> _Container;
};

}  // namespace fox::core
