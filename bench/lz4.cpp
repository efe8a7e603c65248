// links: fox_platform
// Our LZ4 block encoder (the back-end's exact bytes) against liblz4's LZ4_compress_default on the
// same inputs in the same run: the profile-like golden cases, and the large ones for reference.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/lz4/Lz4Encoder.h"

namespace {

namespace fs = std::filesystem;

// Returns the first candidate's lz4 folder that exists, or an empty path when there is none, which
// the callers turn into a skipped benchmark.
fs::path GoldenLz4Dir() {
    std::vector<fs::path> candidates;
    // A variable that is set and not empty becomes the only candidate: if it points to the wrong
    // place, the default folders are not tried.
    if (const char* env = std::getenv("FOX_GOLDEN_DIR"); env != nullptr && *env != '\0') {
        candidates.emplace_back(env);
    } else {
        // The golden folder sits beside the repository root.
        candidates.push_back(fs::path(FOX_SOURCE_DIR) / ".." / "shared" / "golden");
        candidates.emplace_back("/work/shared/golden");
    }
    for (const auto& dir : candidates) {
        // With an error code, a folder that cannot be read counts as absent and does not throw.
        std::error_code ec;
        if (fs::is_directory(dir / "lz4", ec)) return dir / "lz4";
    }
    return {};
}

// Inputs of the golden cases whose names start with `prefix`, in name order.
std::vector<std::vector<uint8_t>> LoadInputs(const std::vector<std::string>& prefixes) {
    std::vector<std::vector<uint8_t>> inputs;
    const auto dir = GoldenLz4Dir();
    if (dir.empty()) return inputs;
    std::vector<fs::path> files;
    // Expects an `in` folder under the one found, as this form of the iterator throws if it cannot
    // open it.
    for (const auto& entry : fs::directory_iterator(dir / "in")) {
        const auto name = entry.path().filename().string();
        for (const auto& p : prefixes) {
            // rfind from position 0 can match only at the start of the name. A name that fits two
            // prefixes would be added twice, so the prefixes should not overlap.
            if (name.rfind(p, 0) == 0) files.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order. Sorting makes each run feed the encoders the same
    // sequence.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// The first call loads both sets, whichever is asked for, and later calls reuse them, so no file
// is read inside a timed loop. Set 0 is the profile set and any other number the large one.
const std::vector<std::vector<uint8_t>>& Inputs(int set) {
    static const auto profile = LoadInputs({"profile-"});
    static const auto large = LoadInputs({"mixed-300k", "text-200000", "random-200000", "zeros-200000"});
    return set == 0 ? profile : large;
}

size_t TotalBytes(const std::vector<std::vector<uint8_t>>& inputs) {
    size_t n = 0;
    for (const auto& in : inputs) n += in.size();
    return n;
}

void BM_Lz4Encode_Ours(benchmark::State& state) {
    const auto& inputs = Inputs(static_cast<int>(state.range(0)));
    // Returning here also keeps the ratio below from dividing by a total of 0.
    if (inputs.empty()) {
        state.SkipWithError("golden lz4 inputs not found (set FOX_GOLDEN_DIR)");
        return;
    }
    std::vector<uint8_t> out;
    size_t compressed = 0;
    for (auto _ : state) {
        // Reset for each pass, so the ratio describes one pass over the inputs and not the sum of
        // all the iterations.
        compressed = 0;
        for (const auto& in : inputs) {
            // clear() keeps the capacity, so after the first inputs the buffer seldom has to grow.
            out.clear();
            compressed += fox::platform::Lz4CompressBlock(in, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(inputs)));
    // Compressed size over original size, so lower is better: 0.4 means the output is 40% of the
    // input.
    state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(TotalBytes(inputs));
}

void BM_Lz4Encode_Liblz4(benchmark::State& state) {
    const auto& inputs = Inputs(static_cast<int>(state.range(0)));
    if (inputs.empty()) {
        state.SkipWithError("golden lz4 inputs not found (set FOX_GOLDEN_DIR)");
        return;
    }
    size_t largest = 0;
    for (const auto& in : inputs) largest = std::max(largest, in.size());
    // Sized once for the largest input, so liblz4 has room in the worst case for each of them and
    // does not fail for lack of it. An input of 200,000 bytes needs 200,800.
    std::vector<char> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(largest))));
    size_t compressed = 0;
    for (auto _ : state) {
        compressed = 0;
        for (const auto& in : inputs) {
            compressed += static_cast<size_t>(LZ4_compress_default(reinterpret_cast<const char*>(in.data()),
                                                                   out.data(), static_cast<int>(in.size()),
                                                                   static_cast<int>(out.size())));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes(inputs)));
    state.counters["ratio"] = static_cast<double>(compressed) / static_cast<double>(TotalBytes(inputs));
}

// Argument 0: the 40 profile-like inputs; 1: the large inputs.
BENCHMARK(BM_Lz4Encode_Ours)->Arg(0)->Arg(1);
// The same arguments as for our encoder, so that each row has its counterpart.
BENCHMARK(BM_Lz4Encode_Liblz4)->Arg(0)->Arg(1);

}  // namespace
