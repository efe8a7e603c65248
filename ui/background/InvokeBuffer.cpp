#include "ui/background/InvokeBuffer.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace fox::ui {

void InvokeBuffer::Push(std::function<void()> action) {
    _Action = std::move(action);
    pushedFrame_ = engine::Time::frameCount();
    if (hooked_) return;
    engine::Engine* current = engine::Engine::Current();
    if (!current) return;
    hooked_ = true;
    (void)current->AddLoopHook(engine::PlayerLoopPoint::PreUpdate,
                               [this, alive = std::weak_ptr<bool>(_alive)] {
                                   if (alive.lock()) Tick();
                               });
}

void InvokeBuffer::Tick() {
    if (!_Action || engine::Time::frameCount() <= pushedFrame_) return;
    // Taken out first: the action may push again, for the frame after.
    auto action = std::exchange(_Action, nullptr);
    action();
}

}  // namespace fox::ui
