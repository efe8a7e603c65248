#pragma once

#include <functional>

#include "runtime/Event.h"

namespace fox::engine {
class Engine;
}

namespace fox::ui {

// Keeps only the last action pushed and runs it on a later frame of the current engine: any number
// of pushes within one frame run one action, one frame later.
class InvokeBuffer {
public:
    InvokeBuffer() = default;
    ~InvokeBuffer();
    InvokeBuffer(const InvokeBuffer&) = delete;
    InvokeBuffer& operator=(const InvokeBuffer&) = delete;

    void Push(std::function<void()> action);
    bool HasPending() const { return static_cast<bool>(_Action); }

private:
    void Tick();

    std::function<void()> _Action;
    int _PushedFrame = 0;
    engine::Engine* _Engine = nullptr;
    rt::Subscription _Hook{};
};

}  // namespace fox::ui
