// placeholder until the runtime type lands
#pragma once

#include <cstdint>

namespace fox::rt {

class TimeSpan {
public:
    TimeSpan() = default;
    explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t Ticks() const { return ticks_; }
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace fox::rt
