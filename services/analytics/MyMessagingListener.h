#pragma once

#include <string>

#include "platform/analytics/IEventAnalytics.h"

namespace fox::services::analytics {

// The event analytics service's push messaging listener: each callback is a line of the debug log
// (never the token), and the SDK handles every notification itself.
class MyMessagingListener final : public platform::analytics::IPushMessagingListener {
public:
    bool OnNotificationReceived(const std::string& title) override;
    bool OnNotificationClicked(const std::string& title) override;
    void OnNotificationCancelled(const std::string& title) override;
    void OnTokenRefresh(const std::string& token) override;
    void OnNonFlurryNotificationReceived() override;
};

}  // namespace fox::services::analytics
