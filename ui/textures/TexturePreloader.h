#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::ui {

// Loads the package's large textures once, one at a time in list order, and keeps them for the
// program's life. The first preloader made is the one everybody asks.
class TexturePreloader : public engine::MonoBehaviour {
    FOX_CLASS(TexturePreloader, "CorvidLib.UI.TexturePreloader", engine::MonoBehaviour)
public:
    // File names under the package's asset folder.
    std::vector<std::string> _assetNames;

    // The first preloader made while it lives; null when there is none.
    static TexturePreloader* Instance();

    // The cached texture of the name, else null.
    engine::Texture2D* GetTexture(const std::string& assetName) const;
    const std::map<std::string, std::shared_ptr<engine::Texture2D>>& TexturesCache() const {
        return texturesCache_;
    }

    void Awake() override;
    void Start() override;

private:
    engine::Coroutine Preload();
    engine::Coroutine Load(std::string assetName);

    std::map<std::string, std::shared_ptr<engine::Texture2D>> texturesCache_;
};

}  // namespace fox::ui
