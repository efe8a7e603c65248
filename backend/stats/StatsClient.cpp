/*
 * Stamps a statistic sent without a time from the clock and passes it to the subclass's timed
 * SendStat.
 */
#include "backend/stats/StatsClient.h"

namespace fox::backend {

StatsClient::StatsClient(UtcClock utcNow) : utcNow_(std::move(utcNow)) {
    if (!utcNow_) utcNow_ = [] { return rt::DateTime::UtcNow(); };
}

void StatsClient::SendStat(const std::string& counter, const StatValue& value) {
    SendStat(counter, value, utcNow_().ToUnixTimeSeconds());
}

}  // namespace fox::backend
