/*
 * Stands in for the logger in tests: each call appends to the vector of its level, so order is
 * kept within a level but not between levels.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/logging/ILogger.h"

namespace fox::matchnet::testing {

// Keeps a service's log lines by level.
class RecordingLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(RecordingLogger, "RecordingLogger", rt::Object, core::ILogger)
public:
    // Copied into a string, since the viewed text may be gone once the call returns.
    void Log(std::string_view message) override { info.emplace_back(message); }
    void LogError(std::string_view message) override { errors.emplace_back(message); }
    void LogWarning(std::string_view message) override { warnings.emplace_back(message); }

    std::vector<std::string> info;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

}  // namespace fox::matchnet::testing
