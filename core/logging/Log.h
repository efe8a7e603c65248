#pragma once

#include <string>
#include <string_view>

#include "core/logging/LogData.h"

namespace fox::core {

// A per-category text log that can be dumped to a file under the persistent data folder.
class Log {
public:
    static constexpr std::string_view Separator = "-----------|------------|------------";

    explicit Log(std::string logCategory) : _logCategory(std::move(logCategory)) {}

    // Persistent data folder, "/Logs/", category, "/".
    std::string GetPathToLogFolder() const;
    // Messages are not collected.
    void Message(std::string_view) {}
    // Writes the buffer, under a header, to "<category>_yyMMdd_HHmmss.txt" in the log folder and
    // clears it; an empty buffer writes nothing. Failures go to the console, never to the caller.
    void Dump();

    LogData& Data() { return _logData; }

private:
    std::string _logCategory;
    LogData _logData;
};

}  // namespace fox::core
