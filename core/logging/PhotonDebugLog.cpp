/*
 * Joins tag and message into one console line: "PhotonConnection" and "joined" give
 * "PhotonConnection: joined".
 */
#include "core/logging/PhotonDebugLog.h"

#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void PhotonDebugLog::Log(std::string_view tag, std::string_view message) {
    std::string line(tag);
    line.append(": ").append(message);
    ConsoleLog::Write(LogType::Log, line);
}

}  // namespace fox::core
