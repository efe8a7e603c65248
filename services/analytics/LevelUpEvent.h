#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::menu {
struct LevelUpSignal;
}

namespace fox::services::analytics {

// Every level reached after start-up as "LevelUp", with the player's id.
class LevelUpEvent final : public rt::Object {
    FOX_CLASS(LevelUpEvent, "FG.Analytics.LevelUpEvent", rt::Object)
public:
    explicit LevelUpEvent(const AnalyticsEventSources& sources);
    ~LevelUpEvent() override;

private:
    void OnLevelUp(const menu::LevelUpSignal& signal);

    std::shared_ptr<core::SignalBus> _signalBus;
    std::shared_ptr<backend::IPlayerIdProvider> _requestQueue;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
