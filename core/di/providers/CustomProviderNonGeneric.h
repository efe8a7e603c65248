#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/di/IProviderWrapper.h"
#include "core/di/ResolutionGuard.h"

namespace fox::core {

// An untyped factory for a type known only at run time, asked on every resolve.
class CustomProviderNonGeneric final : public IProviderWrapper {
public:
    using Factory = std::function<ObjectPtr()>;
    CustomProviderNonGeneric(const rt::Type& type, Factory factory)
        : type_(&type), factory_(std::move(factory)) {}

    ObjectPtr GetObject(Container&) override {
        ResolutionGuard guard(this, type_->FullName());
        return factory_();
    }

private:
    const rt::Type* type_;
    Factory factory_;
};

}  // namespace fox::core
