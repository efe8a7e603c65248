#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ExperienceModule;
}
namespace fox::battle::rewards {
struct CurrencyGainLocalSignal;
}

namespace fox::services::analytics {

// Every currency gain as "CurrencyGain": the currency without underscores and the source's name.
class CurrencyGainEvent final : public rt::Object {
    FOX_CLASS(CurrencyGainEvent, "FG.Analytics.CurrencyGainEvent", rt::Object)
public:
    explicit CurrencyGainEvent(const AnalyticsEventSources& sources);
    ~CurrencyGainEvent() override;

private:
    void OnGain(const battle::rewards::CurrencyGainLocalSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
