#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"

namespace fox::ui {

// Textures shipped with the program in the content folder's "assets/", read as the platform reads
// its package: through a web request of a "file://" address, polled once per frame.
class PackageTextures {
public:
    // The address of the asset named `assetName`, "file://" and the absolute path, percent-encoded.
    static std::string Address(std::string_view assetName);
    // A local-file request for the asset, not sent yet. A name that would leave the asset folder
    // (absolute, or with a ".." part) gets no request: null with `error` set.
    static std::shared_ptr<engine::WebRequest> Request(std::string_view assetName, std::string& error);
    // The texture of a finished request; null with `error` set when it failed or is no image.
    static std::shared_ptr<engine::Texture2D> Texture(const engine::WebRequest& request, std::string& error);
};

}  // namespace fox::ui
