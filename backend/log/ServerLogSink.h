#pragma once

#include <functional>
#include <string_view>

namespace fox::backend {

// Levels of the back-end log, numbered as its messages carry them.
enum class ServerLogLevel { Log = 0, Debug = 1, Error = 2, Exception = 3 };

// Where back-end log lines of the link and the save storages go. The back-end log client installs
// itself here; until it does, lines are echoed to the engine console ("ServerLog: tag message") so
// that nothing reported is lost silently.
class ServerLogSink {
public:
    using Sink = std::function<void(ServerLogLevel level, std::string_view tag, std::string_view message)>;

    // An empty sink goes back to the console echo.
    static void Set(Sink sink);
    static void Write(ServerLogLevel level, std::string_view tag, std::string_view message);
    // The console echo alone, for a sink that cannot take a line.
    static void Echo(ServerLogLevel level, std::string_view tag, std::string_view message);

    static void LogInfo(std::string_view tag, std::string_view message) {
        Write(ServerLogLevel::Log, tag, message);
    }
    static void LogError(std::string_view tag, std::string_view message) {
        Write(ServerLogLevel::Error, tag, message);
    }
    static void LogException(std::string_view tag, std::string_view message) {
        Write(ServerLogLevel::Exception, tag, message);
    }
};

}  // namespace fox::backend
