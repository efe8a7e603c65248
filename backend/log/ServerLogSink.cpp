#include "backend/log/ServerLogSink.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"

namespace fox::backend {
namespace {

ServerLogSink::Sink& Installed() {
    static ServerLogSink::Sink sink;
    return sink;
}

}  // namespace

void ServerLogSink::Set(Sink sink) { Installed() = std::move(sink); }

void ServerLogSink::Write(ServerLogLevel level, std::string_view tag, std::string_view message) {
    if (const Sink& sink = Installed()) {
        sink(level, tag, message);
        return;
    }
    std::string line = "ServerLog: ";
    line.append(tag).append(" ").append(message);
    switch (level) {
        case ServerLogLevel::Error:
        case ServerLogLevel::Exception:
            engine::Debug::LogError(line);
            break;
        default:
            engine::Debug::Log(line);
            break;
    }
}

}  // namespace fox::backend
