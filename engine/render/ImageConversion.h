#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fox::engine {

// PNG files to and from 8-bit pixels (libpng). Rows are top row first, as in the file.
class ImageConversion {
public:
    // Decoded images larger than this many pixels are refused.
    static constexpr std::uint64_t kMaxPixels = 64ull * 1024ull * 1024ull;

    struct Image {
        int width = 0;
        int height = 0;
        int channels = 4;  // 3 (RGB) or 4 (RGBA)
        std::vector<std::uint8_t> pixels;
    };

    // `pixels` holds width * height * channels bytes; empty on bad arguments or a libpng error.
    static std::vector<std::uint8_t> EncodePNG(int width, int height, int channels,
                                               std::span<const std::uint8_t> pixels);
    // Any PNG as RGBA; nullopt with `error` set when the data is no PNG, is damaged or too large.
    static std::optional<Image> DecodePNG(std::span<const std::uint8_t> png, std::string* error = nullptr);
};

}  // namespace fox::engine
