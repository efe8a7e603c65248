/*
 * Filters the recorded calls by service and optionally by kind, returning copies, so calls
 * recorded later do not change a result already taken.
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace fox::platform::analytics {

std::vector<AnalyticsCall> RecordingAnalytics::Of(std::string_view service, std::string_view kind) const {
    std::vector<AnalyticsCall> out;
    for (const AnalyticsCall& call : calls)
        if (call.Service == service && (kind.empty() || call.Kind == kind)) out.push_back(call);
    return out;
}

}  // namespace fox::platform::analytics

FOX_TYPE(fox::platform::analytics::RecordingAnalytics)
