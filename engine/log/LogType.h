#pragma once

#include <string_view>

namespace fox::engine {

// Console entry kinds, numbered as the engine numbers them (filters compare by value).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

constexpr std::string_view LogTypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace fox::engine
