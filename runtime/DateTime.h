// placeholder until the runtime type lands
#pragma once

#include <cstdint>

namespace fox::rt {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    DateTime() = default;
    DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime ToUniversalTime() const { return DateTime(ticks_, DateTimeKind::Utc); }  // placeholder: UTC host
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace fox::rt
