/*
 * Wraps a caller's factory as a provider that keeps no result between calls.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/di/providers/ProviderSupport.h"

namespace fox::core {

// The factory's result, asked on every resolve.
template <class T>
class CustomProvider final : public IObjectProvider<T> {
public:
    using Factory = std::function<std::shared_ptr<T>()>;
    explicit CustomProvider(Factory factory) : factory_(std::move(factory)) {}

    std::shared_ptr<T> GetObject(Container&) override {
        // Stays in place while the factory runs, so a factory that resolves this same registration
        // throws instead of recursing.
        ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
        return factory_();
    }

private:
    Factory factory_;
};

}  // namespace fox::core
