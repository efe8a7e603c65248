/*
 * Turns the entries of a read archive into engine objects on request and offers its scenes to the
 * scene system. LoadFromMemory parses bytes and hands the result to Open, which gives the bundle
 * to the engine and registers the scenes. LoadAsset makes an object when it is first wanted and
 * remembers it in loaded_ through Made, so later calls share it. Unload ends the bundle, and
 * OnEngineDestroy withdraws the scenes and drops the bytes.
 */
#include "engine/bundles/AssetBundle.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/resources/TextAsset.h"
#include "runtime/Format.h"

namespace fox::engine {

AssetBundle::~AssetBundle() = default;

// Throws std::logic_error without a current engine, while unreadable bytes give null and, when
// error is given, the reader's reason.
AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("no engine: create a fox::engine::Engine first");
    std::string why;
    auto archive = BundleArchiveFormat::Read(bytes, why);
    if (!archive) {
        if (error) *error = why;
        return nullptr;
    }
    return Open(std::move(*archive), *engine);
}

AssetBundle* AssetBundle::Open(BundleArchiveData archive, Engine& engine) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->set_name(archive.name);
    bundle->archive_ = std::move(archive);
    auto* open = static_cast<AssetBundle*>(engine.world().AdoptLoose(std::move(bundle)));
    SceneSystem& scenes = engine.scenes();
    for (const BundleAssetData& asset : open->archive_.assets) {
        if (asset.kind != BundleAssetKind::Scene) continue;
        // The data stays with the scene's entry, which may outlive the bundle's own copy while a load
        // it started is pending.
        auto data = std::make_shared<const std::vector<std::uint8_t>>(asset.bytes);
        open->scene_ids_.push_back(scenes.AddStreamedScene(
            asset.name, [&engine, builder = asset.builder, data, name = asset.name](Scene scene) {
                // The builder is looked up when the scene loads, not when the bundle opens, so it
                // may be registered in between.
                const DataSceneBuilder* build = engine.scenes().FindDataBuilder(builder);
                if (!build) {
                    engine.console().Log(
                        LogType::Error,
                        rt::Format("Scene {0} wants the scene builder {1}, which is not registered", name,
                                   builder));
                    return;
                }
                (*build)(scene, *data);
            }));
    }
    return open;
}

// Remembers a made object under its asset index and product letter. Failures are not stored, so a
// failed load is tried again next time.
Object* AssetBundle::Made(std::size_t index, char product, Object* made) {
    if (made) loaded_[{index, product}] = Ref<Object>(made);
    return made;
}

// Finds the first non-scene asset of the name, picks what to make of it, then answers from loaded_
// or makes it. That first match settles the result, even when it does not fit the type.
Object* AssetBundle::LoadAsset(std::string_view name, const rt::Type& type) {
    if (IsDestroyed()) return nullptr;
    for (std::size_t i = 0; i < archive_.assets.size(); ++i) {
        const BundleAssetData& asset = archive_.assets[i];
        if (asset.name != name || asset.kind == BundleAssetKind::Scene) continue;
        // True for the class itself and for its bases, so asking for Object accepts a text or an
        // image.
        const bool wantsText = type.IsAssignableFrom(rt::TypeOf<TextAsset>());
        const bool wantsTexture = type.IsAssignableFrom(rt::TypeOf<Texture2D>());
        // What the asset is made into: an image, a text, or a data asset (a JSON asked for as a
        // TextAsset is its text).
        char product = 'D';
        if (asset.kind == BundleAssetKind::PNG)
            product = 'I';
        else if (asset.kind == BundleAssetKind::Text || &type == &rt::TypeOf<TextAsset>())
            product = 'T';
        // The letter is part of the key since one JSON can live in two forms: at index 2, {2, 'T'}
        // is its text and {2, 'D'} its data asset. When the stored reference yields null, the code
        // falls through and the asset is made again.
        if (auto it = loaded_.find({i, product}); it != loaded_.end()) {
            if (Object* cached = it->second.get())
                return type.IsAssignableFrom(cached->GetType()) ? cached : nullptr;
        }
        Engine& e = *engine();
        const std::string where = "asset " + asset.name + " of bundle " + this->name();
        switch (product) {
            case 'I': {
                if (!wantsTexture) return nullptr;
                std::string error;
                auto texture = Texture2D::FromPNG(asset.bytes, &error);
                if (!texture) {
                    e.console().Log(LogType::Error, rt::Format("Cannot read {0}: {1}", where, error));
                    return nullptr;
                }
                texture->set_name(asset.name);
                return Made(i, product, e.world().AdoptLoose(std::move(texture)));
            }
            case 'T': {
                if (!wantsText) return nullptr;
                auto text = std::make_shared<TextAsset>(std::string(asset.bytes.begin(), asset.bytes.end()));
                text->set_name(asset.name);
                return Made(i, product, e.world().AdoptLoose(std::move(text)));
            }
            default: {
                const rt::Type& so = rt::TypeOf<ScriptableObject>();
                std::string error;
                const std::string_view text(reinterpret_cast<const char*>(asset.bytes.data()),
                                            asset.bytes.size());
                // The type asked for is passed on only if it is ScriptableObject or derives from
                // it; a request for plain Object passes null.
                ScriptableObject* data = ScriptableObject::FromJson(
                    text, asset.name, so.IsAssignableFrom(type) ? &type : nullptr, where, e, error);
                if (!data) {
                    if (!error.empty()) e.console().Log(LogType::Error, "Bundle: " + error);
                    return nullptr;
                }
                // Remembered before the type check: an object of another class than asked for is
                // still kept for later requests and for Unload.
                Made(i, product, data);
                return type.IsAssignableFrom(data->GetType()) ? data : nullptr;
            }
        }
    }
    return nullptr;
}

std::vector<Object*> AssetBundle::LoadAllAssets(const rt::Type& type) {
    std::vector<Object*> out;
    for (const std::string& name : GetAllAssetNames()) {
        if (Object* o = LoadAsset(name, type)) out.push_back(o);
    }
    return out;
}

bool AssetBundle::Contains(std::string_view name) const {
    for (const BundleAssetData& asset : archive_.assets)
        if (asset.name == name) return true;
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const BundleAssetData& asset : archive_.assets)
        if (asset.kind != BundleAssetKind::Scene) out.push_back(asset.name);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const BundleAssetData& asset : archive_.assets)
        if (asset.kind == BundleAssetKind::Scene) out.push_back(asset.name);
    return out;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    // An empty archive does not count, nor does one that mixes scenes with other assets.
    return !archive_.assets.empty() && GetAllAssetNames().empty();
}

void AssetBundle::CloseScenes() {
    if (Engine* e = engine()) {
        for (int id : scene_ids_) e->scenes().RemoveStreamedScene(id);
    }
    // With the ids gone, a second call removes nothing.
    scene_ids_.clear();
}

// The scenes are not closed here but in OnEngineDestroy. Destroying this comes last because the
// object may be gone afterwards, so no member may be touched after it.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (IsDestroyed()) return;
    if (unloadAllLoadedObjects) {
        for (auto& [key, ref] : loaded_) {
            if (Object* o = ref.get()) Object::DestroyImmediate(o);
        }
    }
    loaded_.clear();
    Object::DestroyImmediate(this);
}

void AssetBundle::OnEngineDestroy() {
    CloseScenes();
    // The bytes go with the bundle; the loaded objects are the engine's.
    archive_.assets.clear();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::AssetBundle)
