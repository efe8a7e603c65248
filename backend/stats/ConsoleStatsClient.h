#pragma once

#include <iosfwd>
#include <mutex>

#include "backend/stats/StatsClient.h"

namespace fox::backend {

// Prints each statistic as "'counter': 'value' (ts)", a line each.
class ConsoleStatsClient : public StatsClient {
public:
    ConsoleStatsClient();  // to standard output
    explicit ConsoleStatsClient(std::ostream& out, UtcClock utcNow = {});

    using StatsClient::SendStat;
    void SendStat(const std::string& counter, const StatValue& value, std::int64_t ts) override;

private:
    std::ostream& out_;
    std::mutex mutex_;  // lines from several threads stay whole
};

}  // namespace fox::backend
