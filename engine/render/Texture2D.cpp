/*
 * Holds an image as packed bytes in one of three formats and moves pixels between it, the active
 * render texture and PNG data. GetPixel32 and SetPixel32 hide the channel order, so ReadPixels and
 * EncodeToPNG work with each format, while LoadImage fills the bytes directly and switches the
 * texture to RGBA32. Rows are stored from the bottom up and PNG rows run from the top down, so
 * both PNG directions flip them.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"

namespace fox::engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::clamp(width, 0, kMaxSize)),
      height_(std::clamp(height, 0, kMaxSize)),
      format_(format),
      mip_chain_(mipChain) {
    // Each factor is widened before multiplying, so the byte count is not computed in int. A side
    // clamped to 0 gives an empty buffer.
    data_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                     static_cast<std::size_t>(BytesPerPixel(format_)),
                 0);
}

Texture2D* Texture2D::whiteTexture() {
    // Built on the first call and shared by all callers, so a pixel changed through one pointer
    // shows for everyone.
    static Texture2D* white = [] {
        auto* texture = new Texture2D(4, 4);  // lives for the process, like the engine's own
        texture->set_name("White");
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel32(x, y, Color32(255, 255, 255, 255));
        return texture;
    }();
    return white;
}

int Texture2D::MipLevelsBelow() const {
    // A 300 by 200 texture halves 300 down through 150, 75, 37, 18, 9, 4 and 2 to 1, which is 8
    // levels; sides of 0 or 1 give 0.
    int side = std::max(width_, height_), levels = 0;
    while (side > 1) side >>= 1, ++levels;
    return levels;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // An empty texture has no edge to clamp to: the upper limit would be -1, below the lower one.
    if (width_ == 0 || height_ == 0) return {};
    x = std::clamp(x, 0, width_ - 1);  // the engine clamps reads at the edges
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = data_.data() + Offset(x, y);
    switch (format_) {
        case TextureFormat::RGB24: return {p[0], p[1], p[2], 255};
        case TextureFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
        case TextureFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
    }
    return {};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Unlike reads, writes outside the texture are dropped rather than moved to the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = data_.data() + Offset(x, y);
    switch (format_) {
        // Alpha is lost in this format, and GetPixel32 reports it as 255.
        case TextureFormat::RGB24: p[0] = c.r, p[1] = c.g, p[2] = c.b; break;
        case TextureFormat::RGBA32: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; break;
        case TextureFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; break;
    }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    RenderTexture* from = RenderTexture::active();
    if (!from) {
        Debug::LogError("ReadPixels: no active render texture to read from");
        return;
    }
    // Floor rather than a plain cast makes a start of -0.5 begin at pixel -1, not 0. The size is
    // cut instead, so a width of 2.9 copies 2 columns.
    const int x0 = static_cast<int>(std::floor(source.x)), y0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        const int sy = y0 + y, dy = destY + y;
        if (sy < 0 || sy >= from->height() || dy < 0 || dy >= height_) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, dx = destX + x;
            // Pixels outside either image are skipped and the others keep their place: a source
            // starting at x = -2 with width 5 and destX 0 fills only columns 2 to 4.
            if (sx < 0 || sx >= from->width() || dx < 0 || dx >= width_) continue;
            SetPixel32(dx, dy, from->GetPixel32(sx, sy));
        }
    }
}

std::shared_ptr<Texture2D> Texture2D::FromPNG(std::span<const std::uint8_t> png, std::string* error) {
    // The 1 by 1 size is only a placeholder, which LoadImage replaces when decoding succeeds.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(png, error)) return nullptr;
    return texture;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // ARGB32 is written with four channels as well; GetPixel32 has already put them in red, green,
    // blue, alpha order.
    const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                   static_cast<std::size_t>(channels));
    std::size_t o = 0;
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            Color32 c = GetPixel32(x, y);
            rows[o++] = c.r;
            rows[o++] = c.g;
            rows[o++] = c.b;
            if (channels == 4) rows[o++] = c.a;
        }
    }
    return ImageConversion::EncodePNG(width_, height_, channels, rows);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> png, std::string* error) {
    const auto image = ImageConversion::DecodePNG(png, error);
    if (!image) return false;
    // Checked before any member changes, so a failed load leaves the texture's old size and pixels
    // in place.
    if (image->width > kMaxSize || image->height > kMaxSize) {
        if (error) *error = "larger than " + std::to_string(kMaxSize) + " pixels a side";
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    format_ = TextureFormat::RGBA32;
    data_.resize(image->pixels.size());
    // The file's rows run from the top; the texture's from the bottom.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        // In an image 3 rows high, texture row 0 takes file row 2 and texture row 2 takes file row
        // 0.
        const std::uint8_t* from = image->pixels.data() + static_cast<std::size_t>(height_ - 1 - y) * row;
        std::copy(from, from + row,
                  data_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return true;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Texture2D)
