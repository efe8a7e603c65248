/*
 * Dump turns the collected buffer into one text file: it makes the folder, stamps the name, puts
 * the column header in front, writes and then empties the buffer.
 */
#include "core/logging/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/logging/CompositeFormat.h"
#include "core/logging/ConsoleLog.h"

namespace fox::core {

std::string Log::GetPathToLogFolder() const {
    return ConsoleLog::Environment()->PersistentDataPath() + "/Logs/" + _logCategory + "/";
}

void Log::Dump() {
    if (_logData.IsEmpty()) return;
    std::string folder = GetPathToLogFolder();
    try {
        std::filesystem::create_directories(folder);
    } catch (const std::exception& e) {
        // Leaves before the header is added and the buffer cleared, so a later Dump can try again
        // with the same text.
        ConsoleLog::Write(LogType::Error, std::string("Can't dump log: ") + e.what());
        return;
    }
    std::tm now = ConsoleLog::Environment()->LocalNow();
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 give "2401".
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d_%02d%02d%02d", now.tm_year % 100, now.tm_mon + 1,
                  now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    std::string file = folder + _logCategory + "_" + stamp + ".txt";
    _logData.AddHeader(CompositeFormat::Apply("{0, -10} | {1, -10} | {2}", "Frame", "Time", "Message") +
                       "\n" + std::string(Separator));
    try {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot open " + file);
        // Set after the open check, so a failed open reports the path; from here on write and
        // close errors throw too.
        out.exceptions(std::ios::failbit | std::ios::badbit);
        out << _logData.GetData();
        out.close();
    } catch (const std::exception& e) {
        ConsoleLog::Write(LogType::Error, std::string("Failed to write log info: ") + e.what());
    }
    // Also reached after a failed write, whose text is dropped.
    _logData.Clear();
}

}  // namespace fox::core
