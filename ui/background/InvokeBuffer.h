#pragma once

#include <functional>
#include <memory>

namespace fox::ui {

// Keeps only the last action pushed and runs it on a later frame of the current engine: any number
// of pushes within one frame run one action, one frame later.
class InvokeBuffer {
public:
    InvokeBuffer() = default;
    ~InvokeBuffer() = default;
    InvokeBuffer(const InvokeBuffer&) = delete;
    InvokeBuffer& operator=(const InvokeBuffer&) = delete;

    void Push(std::function<void()> action);
    bool HasPending() const { return static_cast<bool>(_Action); }

private:
    void Tick();

    std::function<void()> _Action;
    int pushedFrame_ = 0;
    // The engine's frame hook may outlive the buffer (the engine may even go first): it asks this
    // token before it calls in.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool hooked_ = false;
};

}  // namespace fox::ui
