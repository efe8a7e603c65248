/*
 * Keeps one replaceable sink function and hands it each line given to Write, or prints the line on
 * the console while no sink is set. Set swaps the function, and Echo can also be called directly.
 */
#include "backend/log/ServerLogSink.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "runtime/ClientLocal.h"

namespace fox::backend {
namespace {

// The function-local static is built on first use, so Set and Write need no start-up order between
// them.
ServerLogSink::Sink& Installed() {
    static rt::ClientLocal<ServerLogSink::Sink> sink;
    return sink.Get();
}

}  // namespace

void ServerLogSink::Set(Sink sink) {
    Installed() = std::move(sink);
}

void ServerLogSink::Write(ServerLogLevel level, std::string_view tag, std::string_view message) {
    // An empty std::function tests false here, which is how clearing the sink brings the console
    // echo back.
    if (const Sink& sink = Installed()) {
        sink(level, tag, message);
        return;
    }
    Echo(level, tag, message);
}

void ServerLogSink::Echo(ServerLogLevel level, std::string_view tag, std::string_view message) {
    std::string line = "ServerLog: ";
    line.append(tag).append(" ").append(message);
    switch (level) {
        // Both failure levels share the console's error channel; Log, Debug and unlisted values
        // print as plain lines.
        case ServerLogLevel::Error:
        case ServerLogLevel::Exception: core::ConsoleLog::LogError(line); break;
        default: core::ConsoleLog::Log(line); break;
    }
}

}  // namespace fox::backend
