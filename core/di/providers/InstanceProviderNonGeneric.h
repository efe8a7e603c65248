#pragma once

#include <utility>

#include "core/di/IProviderWrapper.h"

namespace fox::core {

// Always the given object, stored untyped (registrations under interfaces found at run time).
class InstanceProviderNonGeneric final : public IProviderWrapper {
public:
    explicit InstanceProviderNonGeneric(ObjectPtr instance) : instance_(std::move(instance)) {}
    ObjectPtr GetObject(Container&) override { return instance_; }

private:
    ObjectPtr instance_;
};

}  // namespace fox::core
