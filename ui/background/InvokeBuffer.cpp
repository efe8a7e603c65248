#include "ui/background/InvokeBuffer.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace fox::ui {

InvokeBuffer::~InvokeBuffer() {
    if (_Engine && _Engine == engine::Engine::Current()) _Engine->RemoveLoopHook(_Hook);
}

void InvokeBuffer::Push(std::function<void()> action) {
    _Action = std::move(action);
    _PushedFrame = engine::Time::frameCount();
    if (_Engine) return;
    _Engine = engine::Engine::Current();
    if (_Engine) _Hook = _Engine->AddLoopHook(engine::PlayerLoopPoint::PreUpdate, [this] { Tick(); });
}

void InvokeBuffer::Tick() {
    if (!_Action || engine::Time::frameCount() <= _PushedFrame) return;
    // Taken out first: the action may push again, for the frame after.
    auto action = std::exchange(_Action, nullptr);
    action();
}

}  // namespace fox::ui
