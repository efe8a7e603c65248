#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace fox::engine::testing {

// PNG bytes of a file, empty when it cannot be read.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture against a committed PNG: the same size and every channel of every pixel within 1. With
// the environment variable FOX_UPDATE_GOLDEN set, the picture is written as the new golden instead
// (look at it before committing it).
inline ::testing::AssertionResult MatchesGolden(const std::vector<std::uint8_t>& png,
                                                const std::filesystem::path& golden) {
    if (std::getenv("FOX_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return ::testing::AssertionSuccess() << "written " << golden;
    }
    const auto actual = ImageConversion::DecodePNG(png);
    const auto expected = ImageConversion::DecodePNG(ReadBytes(golden));
    if (!actual) return ::testing::AssertionFailure() << "the picture is no PNG";
    if (!expected) return ::testing::AssertionFailure() << "no golden PNG at " << golden;
    if (actual->width != expected->width || actual->height != expected->height)
        return ::testing::AssertionFailure()
               << actual->width << "x" << actual->height << " against the golden " << expected->width << "x"
               << expected->height;
    int worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < actual->pixels.size(); ++i) {
        const int d = std::abs(static_cast<int>(actual->pixels[i]) - static_cast<int>(expected->pixels[i]));
        if (d > worst) worst = d, at = i;
    }
    if (worst > 1) {
        const std::size_t pixel = at / 4;
        return ::testing::AssertionFailure()
               << "channel " << at % 4 << " of pixel (" << pixel % actual->width << ", "
               << pixel / actual->width << " from the top) is off by " << worst << " from " << golden;
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult MatchesGolden(const Texture2D& picture,
                                                const std::filesystem::path& golden) {
    return MatchesGolden(picture.EncodeToPNG(), golden);
}

}  // namespace fox::engine::testing
