#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/di/providers/ProviderSupport.h"

namespace fox::core {

// The factory's first present result, kept; an absent result is not kept, so the factory is asked
// again on the next resolve.
template <class T>
class CustomProviderSingleton final : public IObjectProvider<T> {
public:
    using Factory = std::function<std::shared_ptr<T>()>;
    explicit CustomProviderSingleton(Factory factory) : factory_(std::move(factory)) {}

    std::shared_ptr<T> GetObject(Container&) override {
        if (!instance_) {
            ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
            instance_ = factory_();
            if (instance_) ResolutionGuard::NoteInstanceStored();
        }
        return instance_;
    }

private:
    Factory factory_;
    std::shared_ptr<T> instance_;
};

}  // namespace fox::core
