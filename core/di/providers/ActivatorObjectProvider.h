#pragma once

#include <memory>
#include <type_traits>

#include "core/di/providers/ProviderSupport.h"

namespace fox::core {

// A new T on every resolve, built up as T in the container holding the registration.
template <class T>
class ActivatorObjectProvider final : public IObjectProvider<T> {
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "registered types need a parameterless constructor");

public:
    std::shared_ptr<T> GetObject(Container& container) override {
        ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
        auto obj = std::make_shared<T>();
        detail::BuildUpIn(container, rt::TypeOf<T>(), AsObject(*obj));
        return obj;
    }
};

}  // namespace fox::core
