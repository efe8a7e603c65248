#pragma once

#include <exception>
#include <string>

namespace fox::core {

// The text of a stored error, for log lines.
inline std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace fox::core
