#pragma once

#include <memory>
#include <type_traits>

#include "core/di/providers/ProviderSupport.h"

namespace fox::core {

// One T per registration, created on the first resolve. The instance is kept before it is built up,
// so objects injected meanwhile (itself included) that ask for it get this same instance: singletons
// may depend on each other in a circle. A failed creation keeps nothing; a failed injection keeps
// the instance, which is not injected again.
template <class T>
class SingletonProvider final : public IObjectProvider<T> {
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "registered types need a parameterless constructor");

public:
    std::shared_ptr<T> GetObject(Container& container) override {
        if (created_) return instance_;
        {
            ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
            instance_ = std::make_shared<T>();
        }
        created_ = true;
        ResolutionGuard::NoteInstanceStored();
        detail::BuildUpIn(container, rt::TypeOf<T>(), AsObject(*instance_));
        return instance_;
    }

private:
    bool created_ = false;
    std::shared_ptr<T> instance_;
};

}  // namespace fox::core
