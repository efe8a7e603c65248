#pragma once

#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsCallSink.h"

namespace fox::platform::analytics {

// The three analytics SDKs for unit tests: every call kept in order, keyed set-up calls included.
class RecordingAnalytics final : public AnalyticsCallSink {
    FOX_CLASS(RecordingAnalytics, "Platform.Analytics.RecordingAnalytics", AnalyticsCallSink)
public:
    std::vector<AnalyticsCall> calls;

    // The calls of one service (and of one kind, unless empty), in order.
    std::vector<AnalyticsCall> Of(std::string_view service, std::string_view kind = {}) const;

protected:
    void Record(AnalyticsCall call) override { calls.push_back(std::move(call)); }
};

}  // namespace fox::platform::analytics
