#pragma once

#include <memory>
#include <utility>

#include "core/di/providers/ProviderSupport.h"

namespace fox::core {

// Always the given object; the container never builds it up.
template <class T>
class InstanceProvider final : public IObjectProvider<T> {
public:
    explicit InstanceProvider(std::shared_ptr<T> instance) : instance_(std::move(instance)) {}
    std::shared_ptr<T> GetObject(Container&) override { return instance_; }

private:
    std::shared_ptr<T> instance_;
};

}  // namespace fox::core
