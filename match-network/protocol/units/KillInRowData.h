#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/configs/achievements/KillInRowDataConfig.h"
#include "runtime/DateTime.h"

namespace fox::matchnet::protocol {

// Progress towards one kills-in-a-row feat: the times of the kills so far.
class KillInRowData {
public:
    explicit KillInRowData(std::shared_ptr<matchnet::match::KillInRowDataConfig> config)
        : Config(std::move(config)) {}

    std::shared_ptr<matchnet::match::KillInRowDataConfig> Config;
    std::vector<rt::DateTime> KillTimes;
    bool IsAwarded = false;

    bool IsCompleteByCount() const {
        return static_cast<long long>(KillTimes.size()) >= Config->KillInRowCountForComplete;
    }
    // Needs two kill times once the count is reached (a configured count below 2 is not supported).
    bool IsCompleteByTime() const;
    void Reset() {
        IsAwarded = false;
        KillTimes.clear();
    }
};

}  // namespace fox::matchnet::protocol
