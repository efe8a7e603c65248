#pragma once

#include <functional>
#include <utility>

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

namespace fox::core {

// A handle that runs its action each time it is disposed (a subscription's way out).
class DisposeCallback final : public rt::Object, public rt::IDisposable {
    FOX_CLASS(DisposeCallback, "DisposeCallback", rt::Object, rt::IDisposable)
public:
    explicit DisposeCallback(std::function<void()> action) : _DisposeAction(std::move(action)) {}

    void Dispose() override;

private:
    std::function<void()> _DisposeAction;
};

}  // namespace fox::core
