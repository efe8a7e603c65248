#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"

namespace fox::platform::analytics {

enum class ResourceFlow : std::int32_t { Source = 1, Sink = 2 };
// "Source" or "Sink".
const char* NameOf(ResourceFlow flow);

// The game analytics service's SDK: design, resource and business events and custom dimension 01.
class IGameAnalytics {
    FOX_INTERFACE(IGameAnalytics, "Platform.Analytics.IGameAnalytics")
public:
    virtual void Initialize() = 0;
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;
    virtual void AddDesignEvent(const std::string& eventId, float value) = 0;
    virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // A purchase with its store receipt and the receipt's signature.
    virtual void AddBusinessEvent(const std::string& currency, std::int32_t amount,
                                  const std::string& itemType, const std::string& itemId,
                                  const std::string& cartType, const std::string& receipt,
                                  const std::string& signature) = 0;
};

}  // namespace fox::platform::analytics
