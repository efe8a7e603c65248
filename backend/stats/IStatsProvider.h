#pragma once

namespace fox::backend {

// What a stats gatherer reads at each tick.
template <class StatT>
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;
    virtual StatT GetStats() = 0;
};

}  // namespace fox::backend
