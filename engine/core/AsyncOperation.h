#pragma once

#include <functional>

#include "runtime/Event.h"

namespace fox::engine {

// Work that the engine finishes on a later frame (scene loads and unloads, resource loads).
// Routines can co_await it (as a shared_ptr); `completed` fires on the main thread when done.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // A scene load stops at 0.9 until this is set; other operations ignore it.
    bool allowSceneActivation() const { return allow_activation_; }
    void set_allowSceneActivation(bool v) { allow_activation_ = v; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }

    rt::Event<AsyncOperation&> completed;
    // Subscribes to `completed`, or calls at once when the operation is already done.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

    // For the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allow_activation_ = true;
    int priority_ = 0;
};

}  // namespace fox::engine
