/*
 * Turns an asset name into a local-file web request, and the finished request into a texture. The
 * caller sends the request and waits for it between the two steps; failures come back as null with
 * a message.
 */
#include "ui/textures/PackageTextures.h"

#include <filesystem>

#include "engine/core/Engine.h"

namespace fox::ui {

std::string PackageTextures::Address(std::string_view assetName) {
    // Without a running engine the relative folder "content" serves as the root.
    std::filesystem::path root = "content";
    if (engine::Engine* engine = engine::Engine::Current()) root = engine->resources().root();
    return engine::WebRequest::FileUrl(root / "assets" / std::string(assetName));
}

std::shared_ptr<engine::WebRequest> PackageTextures::Request(std::string_view assetName, std::string& error) {
    const std::filesystem::path name{std::string(assetName)};
    bool inside = !name.empty() && !name.has_root_path();
    // Every part is checked, so "icons/../a.png" is refused although it would resolve inside the
    // folder.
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
        // An error without text still gets a message, so the caller never reports a blank one.
        error = request.error().empty() ? std::string("Request failed") : request.error();
        return nullptr;
    }
    std::string decodeError;
    auto texture = engine::Texture2D::FromPNG(request.body(), &decodeError);
    if (!texture) error = "Cannot read texture " + request.url() + ": " + decodeError;
    return texture;
}

}  // namespace fox::ui
