#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/stats/StatValue.h"
#include "runtime/DateTime.h"

namespace fox::backend {

// Where numeric statistics go: a counter, its value and the moment, in Unix seconds.
class StatsClient {
public:
    // The clock SendStat(counter, value) reads; the system's UTC clock when empty.
    using UtcClock = std::function<rt::DateTime()>;

    explicit StatsClient(UtcClock utcNow = {});
    virtual ~StatsClient() = default;
    StatsClient(const StatsClient&) = delete;
    StatsClient& operator=(const StatsClient&) = delete;

    // At the clock's current second, rounded down.
    void SendStat(const std::string& counter, const StatValue& value);
    virtual void SendStat(const std::string& counter, const StatValue& value, std::int64_t ts) = 0;

protected:
    rt::DateTime UtcNow() const { return utcNow_(); }

private:
    UtcClock utcNow_;
};

}  // namespace fox::backend
