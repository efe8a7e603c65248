#pragma once

namespace fox::engine {

// Pixel layouts of textures, numbered as the engine numbers them.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

constexpr int BytesPerPixel(TextureFormat f) {
    return f == TextureFormat::RGB24 ? 3 : 4;
}

}  // namespace fox::engine
