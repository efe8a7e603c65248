#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::core {
struct ConnectionErrorSignal;
}

namespace fox::services::analytics {

// Every connection or loading error as "BattleKick", with the error's name.
class BattleKickEvent final : public rt::Object {
    FOX_CLASS(BattleKickEvent, "FG.Analytics.BattleKickEvent", rt::Object)
public:
    explicit BattleKickEvent(const AnalyticsEventSources& sources);
    ~BattleKickEvent() override;

private:
    void OnError(const core::ConnectionErrorSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
