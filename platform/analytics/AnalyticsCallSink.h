#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsCall.h"
#include "platform/analytics/IAttribution.h"
#include "platform/analytics/IEventAnalytics.h"
#include "platform/analytics/IGameAnalytics.h"
#include "runtime/Object.h"

namespace fox::platform::analytics {

// The three analytics SDKs as one object that turns every call into an AnalyticsCall for Record: the
// base of the stand-ins. The set-up calls that carry a service's key are kinds of their own
// ("session", "developerKey", "start"), so that a stand-in can keep them from the wire.
class AnalyticsCallSink : public rt::Object,
                          public IEventAnalytics,
                          public IGameAnalytics,
                          public IAttribution {
    FOX_CLASS(AnalyticsCallSink, "Platform.Analytics.AnalyticsCallSink", rt::Object, IEventAnalytics,
              IGameAnalytics, IAttribution)
public:
    // Whether a call of this kind carries a key.
    static bool IsKeyed(std::string_view kind);

    void StartSession(const EventAnalyticsSession& session) override;
    void SetUserId(const std::string& userId) override;
    void SetVersionName(const std::string& version) override;
    void SetMessagingListener(std::weak_ptr<IPushMessagingListener> listener) override;
    void LogEvent(std::string_view name, EventParameters parameters) override;

    void Initialize() override;
    void SetCustomDimension01(const std::string& dimension) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, float value) override;
    void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId) override;
    void AddBusinessEvent(const std::string& currency, std::int32_t amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType, const std::string& receipt,
                          const std::string& signature) override;

    void SetDeveloperKey(const std::string& key) override;
    void SetIsDebug(bool debug) override;
    void SetAppId(const std::string& appId) override;
    void Start(const std::string& developerKey, const std::string& callbackReceiver) override;
    void TrackEvent(const std::string& name, const EventParameters& values) override;

    // The push messaging listener last set (the SDK would call it).
    std::shared_ptr<IPushMessagingListener> listener() const { return listener_.lock(); }

protected:
    virtual void Record(AnalyticsCall call) = 0;

private:
    void Call(std::string_view service, std::string_view kind, std::string name,
              EventParameters parameters = {});
    std::weak_ptr<IPushMessagingListener> listener_;
};

}  // namespace fox::platform::analytics
