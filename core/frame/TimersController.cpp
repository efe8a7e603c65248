/*
 * Holds timers by identifier and advances them from a separate list, which lets callbacks set or
 * kill timers in the middle of a pass. Update first walks that list and collects the timers that
 * are due, then removes and finishes them once the walk is over.
 */
#include "core/frame/TimersController.h"

#include "core/logging/ILogger.h"
#include "engine/time/Time.h"

namespace fox::core {

void TimersController::RebuildSnapshot() {
    auto next = std::make_shared<std::vector<std::shared_ptr<TimerProcessor>>>();
    next->reserve(timers_.size());
    for (const auto& [id, timer] : timers_) next->push_back(timer);
    snapshot_ = std::move(next);
}

void TimersController::SetTimer(std::shared_ptr<TimerProcessor> timer) {
    if (!timer) return;
    std::string id = timer->Id();
    timers_[id] = std::move(timer);
    RebuildSnapshot();
}

void TimersController::Kill(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) timers_.erase(id);
    RebuildSnapshot();
}

void TimersController::Update() {
    if (!snapshot_) return;
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0;; ++i) {
        // The local pointer keeps this list alive even if the timer's progress callback replaces
        // snapshot_.
        std::shared_ptr<const std::vector<std::shared_ptr<TimerProcessor>>> current = snapshot_;
        if (i >= current->size()) break;
        std::shared_ptr<TimerProcessor> timer = (*current)[i];
        timer->Update(dt);
        // A cancelled timer takes the same path as an expired one, so its end callback still runs;
        // Kill is the way to drop a timer silently.
        const bool cancelled = timer->CancellationToken && timer->CancellationToken->IsCancelRequested();
        if (timer->IsFinished() || cancelled) finished_.push_back(std::move(timer));
    }
    if (finished_.empty()) return;
    std::vector<std::shared_ptr<TimerProcessor>> done;
    done.swap(finished_);
    for (const auto& timer : done) {
        // Erasing before Finish lets an end callback set a new timer under the same identifier;
        // the other order would remove that new timer.
        timers_.erase(timer->Id());
        timer->Finish();
    }
    RebuildSnapshot();
}

std::vector<std::shared_ptr<TimerProcessor>> TimersController::Timers() const {
    std::vector<std::shared_ptr<TimerProcessor>> out;
    out.reserve(timers_.size());
    for (const auto& [id, timer] : timers_) out.push_back(timer);
    return out;
}

}  // namespace fox::core
