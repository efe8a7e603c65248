#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/DateTime.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"
#include "shared-logic/modules/CurrencyType.h"

namespace fox::shared {
class ExperienceModule;
class InventoryModule;
class ProgressionModule;
}  // namespace fox::shared

namespace fox::services::analytics {

// Reports each game load to the rules (which count sessions and play time from it only) with the
// length of the previous session, kept in the stored settings, and sends one "Progression_status" per
// report day the rules hand back.
class ProgressionStatusEvent final : public rt::Object {
    FOX_CLASS(ProgressionStatusEvent, "FG.Analytics.ProgressionStatusEvent", rt::Object)
public:
    static constexpr const char* PreviouSsessionSecondsTotal = "PreviousSessionSecondsTotal";

    explicit ProgressionStatusEvent(const AnalyticsEventSources& sources);
    ~ProgressionStatusEvent() override;

    struct CurrencyCounter {
        std::string CurrencyString;
        shared::CurrencyType CurrencyType = shared::CurrencyType::CURRENCY_SOFT;
        std::int32_t Amount = 0;
    };

private:
    void SaveSessionTime();
    void OnReportForDays(std::int32_t count);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    rt::DateTime _LoadTime;
    std::int32_t _PrevoiusSessionSecondTotal = 0;
    rt::ScopedSubscriptions links_;  // last: they end before what the handlers use
};

}  // namespace fox::services::analytics
