#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/EventFields.h"

namespace fox::platform::analytics {

// The outside services' names as calls carry them.
inline constexpr std::string_view kFlurry = "Flurry";
inline constexpr std::string_view kGameAnalytics = "GameAnalytics";
inline constexpr std::string_view kAppsFlyer = "AppsFlyer";

// One call of the client to an analytics SDK, as the stand-ins keep it and the loopback peer receives
// it: the service, the kind of call ("event", "design", "resource", "business", "dimension", "track",
// and the set-up kinds "session", "userId", "version", "initialize", "start"), the name (an event's
// name, a design id, a currency ...) and the ordered parameters.
struct AnalyticsCall {
    std::string Service;
    std::string Kind;
    std::string Name;
    EventParameters Parameters;

    // The first parameter of that key, or none (also when present without a value).
    std::optional<std::string> Parameter(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    friend bool operator==(const AnalyticsCall&, const AnalyticsCall&) = default;
};

// The body of one post of calls: {"calls": [{"service", "kind", "name", "parameters": [[key, value or
// null], ...]}, ...]}. Text that is no UTF-8 is replaced, never refused.
std::string EncodeCalls(std::span<const AnalyticsCall> calls);

// The limits a receiver holds a post to.
struct CallLimits {
    std::size_t maxCalls = 1000;
    std::size_t maxParameters = 64;
    std::size_t maxTextBytes = 4096;
};

// Reads a post's body; std::invalid_argument for malformed or oversized text, a shape other than
// EncodeCalls writes, or anything past the limits.
std::vector<AnalyticsCall> DecodeCalls(std::string_view body, const CallLimits& limits = {});

}  // namespace fox::platform::analytics
