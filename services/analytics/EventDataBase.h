#pragma once

#include <memory>
#include <utility>

#include "core/signals/SignalBus.h"
#include "match-network/protocol/configs/MatchData.h"
#include "runtime/ScopedSubscription.h"

namespace fox::services::analytics {

// The base of the battle's event builders: the bus they fire on and the match they describe. A builder
// keeps its subscriptions in _Links; Dispose ends them all, and a subclass that overrides it calls the
// base last.
class EventDataBase {
public:
    EventDataBase(std::shared_ptr<core::SignalBus> signalBus,
                  std::shared_ptr<matchnet::match::MatchData> matchData)
        : _SignalBus(std::move(signalBus)), _MatchData(std::move(matchData)) {}
    virtual ~EventDataBase() = default;
    EventDataBase(const EventDataBase&) = delete;
    EventDataBase& operator=(const EventDataBase&) = delete;

    virtual void Dispose() { _Links.Reset(); }

protected:
    const std::shared_ptr<core::SignalBus> _SignalBus;
    const std::shared_ptr<matchnet::match::MatchData> _MatchData;
    rt::ScopedSubscriptions _Links;  // last: ends before what the handlers use
};

}  // namespace fox::services::analytics
