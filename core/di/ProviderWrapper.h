/*
 * Adapts a typed provider to the untyped interface the container stores, converting each result
 * with ToObject.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/di/IObjectProvider.h"
#include "core/di/IProviderWrapper.h"

namespace fox::core {

// Stores a typed provider in the container's untyped map.
template <class T>
class ProviderWrapper final : public IProviderWrapper {
public:
    explicit ProviderWrapper(std::shared_ptr<IObjectProvider<T>> provider) : provider_(std::move(provider)) {}

    // A null result stays null; an interface pointer whose object is not an rt::Object makes
    // ToObject throw.
    ObjectPtr GetObject(Container& container) override { return ToObject(provider_->GetObject(container)); }
    const std::shared_ptr<IObjectProvider<T>>& Provider() const { return provider_; }

private:
    std::shared_ptr<IObjectProvider<T>> provider_;
};

}  // namespace fox::core
