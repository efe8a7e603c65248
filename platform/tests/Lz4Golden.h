#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"

namespace fox::platform::testing {

// The shared golden folder sits beside the repository root; FOX_GOLDEN_DIR, when set, names it
// instead (a worktree outside that layout, for one) and is then the only place looked at.
// Empty when none exists.
inline std::filesystem::path GoldenDir() {
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("FOX_GOLDEN_DIR"); env != nullptr && *env != '\0') {
        candidates.emplace_back(env);
    } else {
        candidates.emplace_back(std::filesystem::path(FOX_SOURCE_DIR) / ".." / "shared" / "golden");
        candidates.emplace_back("/work/shared/golden");
    }
    for (const auto& dir : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    return {};
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Lz4GoldenCase {
    std::string name;
    size_t input_bytes = 0;
    std::vector<uint8_t> input;
    std::vector<uint8_t> block;
};

// Every case of golden/lz4/MANIFEST.tsv with its input and expected block. Throws when the
// folder or a file is missing, so a test never passes on an empty set.
inline std::vector<Lz4GoldenCase> LoadLz4GoldenCases() {
    const auto root = GoldenDir();
    if (root.empty()) {
        throw std::runtime_error(
            "golden folder not found: set FOX_GOLDEN_DIR to an existing folder, or place shared/golden "
            "beside the repository (" +
            std::string(FOX_SOURCE_DIR) + "/../shared/golden) or at /work/shared/golden");
    }
    const auto dir = root / "lz4";
    std::ifstream manifest(dir / "MANIFEST.tsv");
    if (!manifest) throw std::runtime_error("cannot open " + (dir / "MANIFEST.tsv").string());
    std::vector<Lz4GoldenCase> cases;
    std::string line;
    std::getline(manifest, line);  // header
    while (std::getline(manifest, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        Lz4GoldenCase c;
        if (!std::getline(fields, c.name, '\t') || !(fields >> c.input_bytes)) {
            throw std::runtime_error("bad manifest line: " + line);
        }
        c.input = ReadBytes(dir / "in" / (c.name + ".bin"));
        c.block = ReadBytes(dir / "out" / (c.name + ".lz4"));
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace fox::platform::testing
