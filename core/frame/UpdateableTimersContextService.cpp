/*
 * Ties a TimersController to the loading of a service: Load creates it and subscribes Tick, and
 * each Tick passes one frame on to it. Setting or killing timers throws until the first Load.
 */
#include "core/frame/UpdateableTimersContextService.h"

#include <stdexcept>

namespace fox::core {

void UpdateableTimersContextService::Load() {
    if (!_UnityEventProvider)
        throw std::logic_error(GetType().FullName() + " loaded without UnityEventProvider");
    tick_ = _UnityEventProvider->OnUpdate().Subscribe<&UpdateableTimersContextService::Tick>(this);
    controller_ = std::make_unique<TimersController>(_Logger);
}

// Ends the frame calls but keeps the controller, so timers can still be set and stand still. The
// next Load replaces it with an empty one.
void UpdateableTimersContextService::Unload() {
    tick_.Reset();
}

void UpdateableTimersContextService::Tick() {
    if (controller_) controller_->Update();
}

void UpdateableTimersContextService::SetTimer(std::shared_ptr<TimerProcessor> timer) {
    if (!controller_) throw std::logic_error("UpdateableTimersContextService: SetTimer before Load");
    controller_->SetTimer(std::move(timer));
}

void UpdateableTimersContextService::KillTimer(const std::vector<std::string>& ids) {
    if (!controller_) throw std::logic_error("UpdateableTimersContextService: KillTimer before Load");
    controller_->Kill(ids);
}

}  // namespace fox::core

FOX_TYPE(fox::core::UpdateableTimersContextService)
