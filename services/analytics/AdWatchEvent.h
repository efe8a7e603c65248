#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::menu {
struct AdWatchStepSignal;
}

namespace fox::services::analytics {

// Every step of a rewarded advert as "VideoWatch": the level, the advert's source and the step.
class AdWatchEvent final : public rt::Object {
    FOX_CLASS(AdWatchEvent, "Common.Features.Analytics.Signals.AdWatchEvent", rt::Object)
public:
    explicit AdWatchEvent(const AnalyticsEventSources& sources);
    ~AdWatchEvent() override;

private:
    void OnStep(const menu::AdWatchStepSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
