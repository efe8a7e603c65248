// links: fox_services
// Writing a heat map report of 100,000 position records (the array stream built from the records'
// own streams, the file made, written and closed) against fwrite of the same report's bytes to a file,
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "match-network/protocol/maps/HeatmapRecords.h"
#include "services/common/heatmap/HeatmapSerialization.h"
#include "services/common/heatmap/SimpleHeatmapStorage.h"

namespace {

namespace fs = std::filesystem;
using fox::services::heatmap::HeatmapBytes;

constexpr int kRecords = 100000;

// Built once, on the first call, and shared by both benchmarks, so the two write the same report.
const std::vector<HeatmapBytes>& Records() {
    static const std::vector<HeatmapBytes> records = [] {
        std::vector<HeatmapBytes> out;
        out.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            // Record 3, for example, holds (3, 0.5, -3) and the byte 1. A float holds whole
            // numbers of this size exactly, so no two positions are equal.
            const auto f = static_cast<float>(i);
            out.push_back(fox::services::heatmap::SerializeHeatmapRecord(
                fox::matchnet::protocol::HeatMap::SimpleHeatmapData({f, 0.5f, -f},
                                                                    static_cast<std::uint8_t>(i & 1))));
        }
        return out;
    }();
    return records;
}

// May be called again after a benchmark has removed the folder: it creates what is missing and
// accepts what is there.
fs::path BenchFolder() {
    fs::path folder = fs::temp_directory_path() / "fox-bench-heatmap";
    fs::create_directories(folder);
    return folder;
}

void BM_HeatmapReportWrite(benchmark::State& state) {
    const auto& records = Records();
    const fs::path folder = BenchFolder();
    fox::services::heatmap::SimpleHeatmapStorage storage(folder.string() + "/");
    for (auto _ : state) {
        storage.Write(records, "report");
        // The removal is not timed, but it is needed so that each pass creates a new file. The
        // path comes from the storage, which was given only the name "report".
        state.PauseTiming();
        fs::remove(storage.LastWrittenFile());
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_HeatmapReportWrite)->Unit(benchmark::kMillisecond);

void BM_FwriteSameBytes(benchmark::State& state) {
    // Serialized once, outside the loop, so this row is the file work alone, while the storage's
    // row includes building the stream.
    const HeatmapBytes bytes = fox::services::heatmap::SerializeHeatmapReport(Records());
    const fs::path file = BenchFolder() / "baseline.olo";
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        state.PauseTiming();
        fs::remove(file);
        state.ResumeTiming();
    }
    // The parent is the bench folder itself, so nothing is left behind in the temporary directory.
    fs::remove_all(file.parent_path());
}
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
