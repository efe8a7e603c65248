/*
 * Stores each record as one file directly in the persistent data folder. Reading, writing and
 * deleting all turn the name into a path through the same check first, so a refused name is logged
 * and never reaches the disk. Reads throw on an unreadable file, while failed writes and deletes
 * are only logged, so a caller gets no sign of them.
 */
#include "core/storage/LocalFileStorage.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/settings/AtomicFile.h"

namespace fox::core {

std::optional<std::string> LocalFileStorage::PathOf(std::string_view name) {
    // The explicit length 3 keeps the zero character in the searched set; without it the view
    // would end before it. "a/b" is refused, "a.b" passes.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    return engine::Application::Current().persistentDataPath() + "/" + std::string(name);
}

std::optional<std::string> LocalFileStorage::CheckedPath(std::string_view name) {
    std::optional<std::string> path = PathOf(name);
    if (!path)
        ConsoleLog::LogError("LocalFileStorage: \"" + std::string(name) + "\" is no file name: refused");
    return path;
}

std::optional<std::vector<std::uint8_t>> LocalFileStorage::ReadBytes(std::string_view name) {
    std::optional<std::string> path = CheckedPath(name);
    if (!path) return std::nullopt;
    std::string content;
    std::string error;
    switch (engine::AtomicFile::Read(*path, kMaxFileBytes, content, &error)) {
        case engine::AtomicFile::ReadStatus::Ok:
            // An empty file is still a stored record, of zero bytes, unlike a missing one.
            return std::vector<std::uint8_t>(content.begin(), content.end());
        case engine::AtomicFile::ReadStatus::Missing: return std::nullopt;
        case engine::AtomicFile::ReadStatus::TooLarge:
            // LoadData turns this into a logged error and the default, while HasData answers true,
            // since something is stored.
            throw std::runtime_error("the file is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        case engine::AtomicFile::ReadStatus::Failed: break;
    }
    throw std::runtime_error(error.empty() ? std::string("the file cannot be read") : error);
}

void LocalFileStorage::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    std::optional<std::string> path = CheckedPath(name);
    if (!path) return;
    std::string error;
    if (!engine::AtomicFile::Write(
            *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error))
        ConsoleLog::LogError("LocalFileStorage: \"" + std::string(name) + "\" cannot be written: " + error);
}

void LocalFileStorage::ClearData(std::string_view name) {
    std::optional<std::string> path = CheckedPath(name);
    if (!path) return;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so clearing an absent name is silent.
    std::filesystem::remove(*path, ec);
    if (ec)
        ConsoleLog::LogError("LocalFileStorage: \"" + std::string(name) +
                             "\" cannot be deleted: " + ec.message());
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalFileStorage)
