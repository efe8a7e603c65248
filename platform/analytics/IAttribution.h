#pragma once

#include <string>

#include "platform/analytics/EventFields.h"
#include "runtime/Object.h"

namespace fox::platform::analytics {

// The install-attribution service's SDK.
class IAttribution {
    FOX_INTERFACE(IAttribution, "Platform.Analytics.IAttribution")
public:
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // `callbackReceiver` names the object the SDK's callbacks go to.
    virtual void Start(const std::string& developerKey, const std::string& callbackReceiver) = 0;
    virtual void TrackEvent(const std::string& name, const EventParameters& values) = 0;
};

}  // namespace fox::platform::analytics
