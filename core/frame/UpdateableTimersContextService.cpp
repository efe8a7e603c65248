#include "core/frame/UpdateableTimersContextService.h"

#include <stdexcept>

namespace fox::core {

UpdateableTimersContextService::~UpdateableTimersContextService() {
    Unsubscribe();
}

void UpdateableTimersContextService::Load() {
    if (!_UnityEventProvider)
        throw std::logic_error(GetType().FullName() + " loaded without UnityEventProvider");
    Unsubscribe();
    _UnityEventProvider->OnUpdate() += tick_;
    subscribed_to_ = _UnityEventProvider;
    controller_ = std::make_unique<TimersController>(_Logger);
}

void UpdateableTimersContextService::Unload() {
    Unsubscribe();
}

void UpdateableTimersContextService::Unsubscribe() {
    if (UnityEventProvider* p = subscribed_to_.get()) p->OnUpdate() -= tick_;
    subscribed_to_.reset();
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
