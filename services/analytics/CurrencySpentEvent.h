#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ExperienceModule;
}
namespace fox::ui {
struct CurrencySpentLocalSignal;
}

namespace fox::services::analytics {

// Every currency spend as "CurrencySpent": the currency without underscores, the source's name and the
// upgrade level the sender gave.
class CurrencySpentEvent final : public rt::Object {
    FOX_CLASS(CurrencySpentEvent, "FG.Analytics.CurrencySpentEvent", rt::Object)
public:
    explicit CurrencySpentEvent(const AnalyticsEventSources& sources);
    ~CurrencySpentEvent() override;

private:
    void OnSpent(const ui::CurrencySpentLocalSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
