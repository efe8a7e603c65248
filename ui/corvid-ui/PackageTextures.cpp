/*
 * Loads package images in two steps: Request turns an asset name into a file URL and starts a
 * request, and Texture turns the finished request into a texture. Both report failure by returning
 * null and filling in the error text.
 */
#include "ui/corvid-ui/PackageTextures.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/math/Color32.h"
#include "engine/render/ImageConversion.h"

namespace fox::ui {

namespace {
// Works on bytes, so a UTF-8 letter of two bytes becomes two escapes; "a b.png" becomes
// "a%20b.png".
std::string PercentEncodePath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        // Unsigned, because a negative char would print as more than two hex digits.
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += c;
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", u);
            out += buffer;
        }
    }
    return out;
}
}  // namespace

std::string PackageTextures::Address(std::string_view assetName) {
    std::filesystem::path root = "content";
    if (engine::Engine* engine = engine::Engine::Current()) root = engine->resources().root();
    const std::filesystem::path file = std::filesystem::absolute(root / "assets" / std::string(assetName));
    // The generic form separates folders with '/', which the encoder leaves alone.
    return "file://" + PercentEncodePath(file.lexically_normal().generic_string());
}

std::shared_ptr<engine::WebRequest> PackageTextures::Request(std::string_view assetName, std::string& error) {
    const std::filesystem::path name{std::string(assetName)};
    // Judged by the name's parts alone: "ui/a.png" passes, while an empty name, "/a.png" and even
    // "ui/../a.png" are refused.
    bool inside = !name.empty() && !name.has_root_path();
    for (const auto& part : name) inside = inside && part != "..";
    if (!inside) {
        error = "Asset name outside the package's assets: '" + std::string(assetName) + "'";
        return nullptr;
    }
    return engine::WebRequest::GetLocalFile(Address(assetName));
}

std::shared_ptr<engine::Texture2D> PackageTextures::Texture(const engine::WebRequest& request,
                                                            std::string& error) {
    if (request.hasError()) {
        error = request.error().empty() ? std::string("Request failed") : request.error();
        return nullptr;
    }
    std::string decodeError;
    auto image = engine::ImageConversion::DecodePNG(request.body(), &decodeError);
    if (!image) {
        error = "Cannot read texture " + request.url() + ": " + decodeError;
        return nullptr;
    }
    // Checked before the texture is created with these dimensions.
    if (image->width > engine::Texture2D::kMaxSize || image->height > engine::Texture2D::kMaxSize) {
        error = "Cannot read texture " + request.url() + ": larger than " +
                std::to_string(engine::Texture2D::kMaxSize) + " pixels a side";
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(image->width, image->height);
    // Walks the source in order, four bytes a pixel, while the target row runs backwards: with a
    // height of 4, y 0 is written to row 3.
    const auto* px = image->pixels.data();
    for (int y = 0; y < image->height; ++y) {
        // Files store the top row first, textures the bottom one.
        const int row = image->height - 1 - y;
        for (int x = 0; x < image->width; ++x, px += 4)
            texture->SetPixel32(x, row, {px[0], px[1], px[2], px[3]});
    }
    return texture;
}

}  // namespace fox::ui
