#include "ui/panels/DefaultPanelAnimationView.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace fox::ui {

void DefaultPanelAnimationView::SetState(float state) {
    OnAnimationStart.Invoke();
    _TargetFraction = state;
    Restart();
}

engine::Coroutine DefaultPanelAnimationView::UpdateFractionTask() {
    co_await engine::NextFrame{};
    for (;;) {
        const float distance = std::fabs(currentFraction_ - _TargetFraction);
        if (distance < Epsylon) {
            Finish();
            co_return;
        }
        const float step = std::max(Epsylon, engine::Time::deltaTime() * Damping * distance);
        currentFraction_ = MoveTowards(currentFraction_, _TargetFraction, step);
        Apply();
        co_await engine::NextFrame{};
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DefaultPanelAnimationView)
