/*
 * Writes one heatmap report per call: makes the folder, picks a free file name, streams the
 * serialized pieces into it, and records the path only once the file has closed without error.
 */
#include "services/common/heatmap/SimpleHeatmapStorage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/logging/ConsoleLog.h"

namespace fox::services::heatmap {

void SimpleHeatmapStorage::Write(const std::vector<HeatmapBytes>& data, const std::string& name) {
    _LastWrittenFile.clear();
    std::error_code error;
    std::filesystem::create_directories(_Path, error);
    if (error) {
        core::ConsoleLog::LogError("Heatmap report folder " + _Path + " unavailable: " + error.message());
        return;
    }
    std::string file = _Path + name + ".olo";
    // With "a.olo" and "a_2.olo" already present, the loop settles on "a_3.olo".
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = _Path + name + "_" + std::to_string(n) + ".olo";
    // "x": never over a report another save made meanwhile.
    std::FILE* out = std::fopen(file.c_str(), "wbx");
    const bool opened = out != nullptr;
    bool ok = opened;
    if (out) {
        ok = WriteHeatmapReport(data, [out](std::span<const std::uint8_t> piece) {
            return std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
        });
        // fclose flushes buffered bytes, so it can fail after every fwrite succeeded. It stands
        // left of && so that the file is closed even when ok is already false.
        ok = std::fclose(out) == 0 && ok;
    }
    if (!ok) {
        core::ConsoleLog::LogError("Heatmap report " + file + " not written");
        // If fopen failed, a file of that name may belong to another save, so it is left alone.
        if (opened) std::filesystem::remove(file, error);
        return;
    }
    _LastWrittenFile = file;
}

}  // namespace fox::services::heatmap
