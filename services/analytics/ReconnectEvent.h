#pragma once

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::matchnet {
struct ReconnectCompleteSignal;
}

namespace fox::services::analytics {

// Every completed reconnection as "ReconnectSuccess", with the UI history of the moment (missing when
// no panels service answers).
class ReconnectEvent final : public rt::Object {
    FOX_CLASS(ReconnectEvent, "FG.Analytics.ReconnectEvent", rt::Object)
public:
    explicit ReconnectEvent(const AnalyticsEventSources& sources);
    ~ReconnectEvent() override;

private:
    void OnReconnected(const matchnet::ReconnectCompleteSignal& signal);

    AnalyticsEventSources _Sources;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
