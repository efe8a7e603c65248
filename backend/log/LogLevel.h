#pragma once

#include <cstdint>

namespace fox::backend {

// Level of a log-server message, written as its number.
enum class LogLevel : std::int32_t { Log = 0, Debug = 1, Error = 2, Exception = 3 };

}  // namespace fox::backend
