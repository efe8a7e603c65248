/*
 * Converts between raw 8-bit pixel rows and PNG data in memory through libpng's simplified
 * png_image calls. Both directions check sizes first, then start from a zeroed png_image carrying
 * the library version, and report failure by an empty result instead of an exception of their own.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <cstring>

namespace fox::engine {

std::vector<std::uint8_t> ImageConversion::EncodePNG(int width, int height, int channels,
                                                     std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return {};
    // Widened before multiplying: two 31-bit sizes times 4 still fit in 64 unsigned bits, whereas
    // an int product could wrap and match a small buffer.
    const std::uint64_t need = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
                               static_cast<std::uint64_t>(channels);
    if (need > kMaxPixels * 4 || pixels.size() != need) return {};

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Cannot overflow, since a row is no longer than the whole image, which is at most 2^28 bytes
    // here.
    const png_int_32 stride = width * channels;

    // The first call has no buffer and only reports the encoded size; the second writes into a
    // buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<ImageConversion::Image> ImageConversion::DecodePNG(std::span<const std::uint8_t> png,
                                                                 std::string* error) {
    auto fail = [&](const char* what, const png_image* image) -> std::optional<Image> {
        if (error) {
            *error = what;
            if (image && image->message[0]) *error += std::string(": ") + image->message;
        }
        return std::nullopt;
    };
    if (png.size() < 8 || png_sig_cmp(png.data(), 0, 8) != 0) return fail("not a PNG", nullptr);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        auto r = fail("unreadable PNG header", &image);
        png_image_free(&image);
        return r;
    }
    const std::uint64_t pixels = static_cast<std::uint64_t>(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || pixels > kMaxPixels) {
        png_image_free(&image);
        return fail("PNG too large", nullptr);
    }
    // Must be set before PNG_IMAGE_SIZE, which reads it: a 10 x 5 image then needs 10 * 5 * 4 =
    // 200 bytes, whatever the file's own colour type.
    image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        auto r = fail("damaged PNG", &image);
        png_image_free(&image);
        return r;
    }
    return out;
}

}  // namespace fox::engine
