/*
 * Writes each statistic as one line under a lock, to standard output or to a given stream, which
 * is kept by reference and must outlive the client.
 */
#include "backend/stats/ConsoleStatsClient.h"

#include <iostream>

namespace fox::backend {

ConsoleStatsClient::ConsoleStatsClient() : ConsoleStatsClient(std::cout) {}

ConsoleStatsClient::ConsoleStatsClient(std::ostream& out, UtcClock utcNow)
    : StatsClient(std::move(utcNow)), out_(out) {}

void ConsoleStatsClient::SendStat(const std::string& counter, const StatValue& value, std::int64_t ts) {
    std::lock_guard lock(mutex_);
    out_ << '\'' << counter << "': '" << value.Text() << "' (" << ts << ")\n";
}

}  // namespace fox::backend
