#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureFormat.h"

namespace fox::engine {

// A CPU image in one of the 8-bit formats, row 0 at the bottom. Owned by its creator.
class Texture2D final : public Object {
    FOX_CLASS(Texture2D, "Engine.Texture2D", Object)
public:
    static constexpr int kMaxSize = 16384;

    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // The engine's plain white 4 x 4 texture, one for the process.
    static Texture2D* whiteTexture();

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mip_chain_ ? 1 + MipLevelsBelow() : 1; }

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32(c)); }
    void SetPixel32(int x, int y, Color32 c);
    // Headless there is no GPU copy to refresh; kept so that callers read as they would.
    void Apply() {}

    // Copies `source` (pixels of the active render texture, clipped to it) to (destX, destY). Without
    // an active render texture nothing is copied and an error is logged.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // The pixels in the format's byte order, rows from the bottom.
    std::span<const std::uint8_t> GetRawTextureData() const { return data_; }
    // PNG of the image (RGB for RGB24, else RGBA), top row first as image files are.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces the image with a PNG's, resized to it, in RGBA32; false (the image kept, `error` set)
    // when the data is no readable PNG or is larger than kMaxSize a side.
    bool LoadImage(std::span<const std::uint8_t> png, std::string* error = nullptr);
    // A new RGBA texture of a PNG's image, as LoadImage reads it; null when it does not read.
    static std::shared_ptr<Texture2D> FromPNG(std::span<const std::uint8_t> png,
                                              std::string* error = nullptr);

private:
    int MipLevelsBelow() const;
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(BytesPerPixel(format_));
    }

    int width_;
    int height_;
    TextureFormat format_;
    bool mip_chain_;
    std::vector<std::uint8_t> data_;
};

}  // namespace fox::engine
