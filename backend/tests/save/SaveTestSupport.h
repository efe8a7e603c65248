/*
 * Gives the save tests their scratch folder, log capture, file access and sample commands.
 * TempFolder and ServerLogCapture work by lifetime: building one sets up the folder or the
 * process-wide log sink, destroying it undoes that. MakeCommand derives a command from its
 * arguments alone, so a test can build the same command again and compare it with what a storage
 * returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/log/ServerLogSink.h"
#include "backend/save/Command.h"

namespace fox::backend::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fox-save-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer it is given, so pattern holds
        // the real name only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form does not throw on a failed removal, which matters in a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

// Collects the back-end log's lines as "tag|message" while alive.
class ServerLogCapture {
public:
    ServerLogCapture() {
        // The callback holds this, so the capture must stay at its address while it is installed.
        ServerLogSink::Set([this](ServerLogLevel level, std::string_view tag, std::string_view message) {
            levels.push_back(level);
            lines.push_back(std::string(tag) + "|" + std::string(message));
        });
    }
    // Clears the sink instead of restoring an earlier one, so two captures must not overlap.
    ~ServerLogCapture() { ServerLogSink::Set(nullptr); }
    bool Contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<ServerLogLevel> levels;
    std::vector<std::string> lines;
};

inline Bytes ReadFileBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty array.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Command MakeCommand(std::int32_t serial, std::optional<std::int32_t> hash = std::nullopt,
                           Bytes data = {0x94, 0xc0, 0x01, 0xc0, 0xc4, 0x00}) {
    Command command;
    command.SerialNumber = serial;
    command.SerializedCommandData = std::move(data);
    command.SharedLogicCrc = 0x89ABCDEFu;
    command.DefinitionsVersion = 42;
    command.Hash = hash;
    command.Timestamp = 638400000000000000 + serial;
    return command;
}

inline std::vector<std::int32_t> Serials(const std::vector<Command>& commands) {
    std::vector<std::int32_t> serials;
    for (const auto& command : commands) serials.push_back(command.SerialNumber);
    return serials;
}

}  // namespace fox::backend::testing
