#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/EventFields.h"
#include "runtime/Object.h"

namespace fox::platform::analytics {

// The event analytics service's push messaging callbacks. The received and clicked ones answer
// whether the listener handled the notification itself.
class IPushMessagingListener {
public:
    virtual ~IPushMessagingListener() = default;
    virtual bool OnNotificationReceived(const std::string& title) = 0;
    virtual bool OnNotificationClicked(const std::string& title) = 0;
    virtual void OnNotificationCancelled(const std::string& title) = 0;
    virtual void OnTokenRefresh(const std::string& token) = 0;
    virtual void OnNonFlurryNotificationReceived() = 0;
};

// How the event analytics session starts.
struct EventAnalyticsSession {
    bool crashReporting = true;
    // The SDK's own logging, at INFO.
    bool logging = false;
    bool pushMessaging = true;
    std::string apiKey;
};

// The event analytics service's SDK: a session, the user it attributes events to, named events with
// their parameter maps.
class IEventAnalytics {
    FOX_INTERFACE(IEventAnalytics, "Platform.Analytics.IEventAnalytics")
public:
    virtual void StartSession(const EventAnalyticsSession& session) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVersionName(const std::string& version) = 0;
    // Held weakly: a listener that is gone hears nothing.
    virtual void SetMessagingListener(std::weak_ptr<IPushMessagingListener> listener) = 0;
    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
};

}  // namespace fox::platform::analytics
