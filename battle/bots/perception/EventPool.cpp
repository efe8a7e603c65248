/*
 * Each call ages every pooled event by one purge and removes those whose life time is over.
 */
#include "battle/bots/perception/EventPool.h"

#include <algorithm>

namespace fox::battle::ai {

void EventPool::RemoveOldEvents() {
    std::erase_if(_Pool, [](const std::shared_ptr<IEvent>& e) { return e->CheckLifetime(); });
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::EventPool)
FOX_TYPE(fox::battle::ai::IEvent)
FOX_TYPE(fox::battle::ai::PointCapturedEvent)
