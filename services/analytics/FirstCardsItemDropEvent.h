#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ExperienceModule;
class InventoryModule;
}  // namespace fox::shared

namespace fox::services::analytics {

// The rules' first item drop from cards, with the session of start-up (kept for the whole run) and the
// level. No outside service sends it.
class FirstCardsItemDropEvent final : public rt::Object {
    FOX_CLASS(FirstCardsItemDropEvent, "FG.Analytics.FirstCardsItemDropEvent", rt::Object)
public:
    explicit FirstCardsItemDropEvent(const AnalyticsEventSources& sources);
    ~FirstCardsItemDropEvent() override;

private:
    void OnDrop(const std::string& itemId);

    std::string _GameSessionId;
    std::string _ItemId;
    std::int32_t _PlayerLevel = 0;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
