/*
 * Fills a name-to-texture cache in the background and answers lookups from it. Awake claims the
 * shared instance slot if it is empty and clears the cache, then Start runs Preload, which awaits
 * one Load after another. GetTexture returns null for a name until its Load has finished, so
 * callers must cope with a miss. A failed load is logged and the sequence moves on to the next
 * name.
 */
#include "ui/textures/TexturePreloader.h"

#include <set>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "runtime/ClientLocal.h"
#include "ui/textures/PackageTextures.h"

namespace fox::ui {

namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
rt::ClientLocal<engine::Ref<TexturePreloader>>& PreloaderInstance() {
    static rt::ClientLocal<engine::Ref<TexturePreloader>> instance;
    return instance;
}
}  // namespace

TexturePreloader* TexturePreloader::Instance() {
    return PreloaderInstance().Get().get();
}

engine::Texture2D* TexturePreloader::GetTexture(const std::string& assetName) const {
    const auto it = texturesCache_.find(assetName);
    return it == texturesCache_.end() ? nullptr : it->second.get();
}

void TexturePreloader::Awake() {
    auto& instance = PreloaderInstance().Get();
    // A second preloader does not displace a live first one, though it still fills a cache of its
    // own.
    if (!instance) instance = engine::Ref<TexturePreloader>(this);
    texturesCache_.clear();
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TexturePreloader::Start() {
    StartCoroutine(Preload());
}

engine::Coroutine TexturePreloader::Preload() {
    // A name listed twice is loaded once: the cache only ever holds the listed names.
    std::set<std::string> started;
    // Copied because the loop is suspended across frames, and a change to _assetNames in that time
    // could invalidate its iterators.
    const std::vector<std::string> names = _assetNames;
    for (const std::string& name : names) {
        if (!started.insert(name).second) continue;
        co_await Load(name);
    }
}

// The name is taken by value so that the coroutine owns it while suspended.
engine::Coroutine TexturePreloader::Load(std::string assetName) {
    std::string error;
    auto request = PackageTextures::Request(assetName, error);
    if (!request) {
        engine::Debug::LogError(error);
        co_return;
    }
    request->Send();
    while (!request->isDone()) co_await engine::NextFrame{};
    auto texture = PackageTextures::Texture(*request, error);
    if (!texture) {
        engine::Debug::LogError(error);
        co_return;
    }
    texturesCache_[assetName] = std::move(texture);
    co_await engine::NextFrame{};
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TexturePreloader)
