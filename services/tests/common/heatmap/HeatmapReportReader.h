/*
 * Takes a written heat map report apart into the bytes of its records, so that tests can compare
 * them with freshly serialized ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/common/heatmap/HeatmapSerialization.h"

namespace fox::services::heatmap::testing {

// The records of a report: its array's byte arrays, in order; fails the test on any other layout.
inline std::vector<HeatmapBytes> ReadReport(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const HeatmapBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads four bytes with the lowest first, so 10, 0, 0, 0 gives 10; at() throws on a position
    // past the end.
    const auto i32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b) v = v << 8 | bytes.at(at + b);
        return static_cast<std::int32_t>(v);
    };
    std::vector<HeatmapBytes> records;
    const HeatmapBytes head{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(bytes.size() >= 34 && std::equal(head.begin(), head.end(), bytes.begin())) << file;
    // The 17 bytes of the head, 16 of the array's own and the end byte make 34, the size of a
    // report without records. The expectation above doesn't stop the test, so this return guards
    // the reads below.
    if (bytes.size() < 34 || bytes[17] != 7) return records;
    const std::int32_t count = i32(17 + 10);
    std::size_t at = 17 + 16;
    for (std::int32_t n = 0; n < count; ++n) {
        EXPECT_EQ(bytes.at(at), 0x0f);
        // Ids run on from the array's own 1, so the first record has 2.
        EXPECT_EQ(i32(at + 1), n + 2);
        const auto length = static_cast<std::size_t>(i32(at + 5));
        EXPECT_EQ(bytes.at(at + 9), 2);
        records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at + 10),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 10 + length));
        // Ten bytes stand before a record's data: with 5 bytes of data the position moves from 33
        // to 48.
        at += 10 + length;
    }
    // Just the end byte may be left after the last record.
    EXPECT_EQ(at + 1, bytes.size());
    EXPECT_EQ(bytes.back(), 0x0b);
    return records;
}

// Whether a record's stream is of a death.
inline bool IsDeathRecord(const HeatmapBytes& record) {
    return std::string(record.begin(), record.end()).find("HeatMap.DeathHeatmapData") != std::string::npos;
}

}  // namespace fox::services::heatmap::testing
