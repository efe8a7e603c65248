#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleArchive.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace fox::engine {

// An open bundle: the assets of an archive, made into engine objects when first loaded (each once),
// and its scenes, loadable by name through the scene manager while it stays open. Owned by its
// engine; Unload closes it.
class AssetBundle final : public Object {
    FOX_CLASS(AssetBundle, "Engine.AssetBundle", Object)
public:
    AssetBundle() = default;
    ~AssetBundle() override;

    // The bundle of an archive's bytes, owned by the current engine; null with `error` set when they
    // are no archive.
    static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The bundle of an archive already read, owned by `engine`.
    static AssetBundle* Open(BundleArchiveData archive, Engine& engine);

    // The asset of that name as the type: a PNG as a Texture2D, a text as a TextAsset, a JSON as the
    // data asset its "$type" names (else the type asked for) or as a TextAsset; null when the bundle
    // has no such asset of that type, or it cannot be read (logged).
    Object* LoadAsset(std::string_view name, const rt::Type& type);
    template <class T>
    T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadAsset(name, rt::TypeOf<T>()));
    }
    // Every asset that loads as the type, in archive order.
    std::vector<Object*> LoadAllAssets(const rt::Type& type);
    template <class T>
    std::vector<T*> LoadAllAssets() {
        std::vector<T*> out;
        for (Object* o : LoadAllAssets(rt::TypeOf<T>()))
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    bool Contains(std::string_view name) const;
    // The assets' names, scenes aside, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    // The scenes' names, in archive order.
    std::vector<std::string> GetAllScenePaths() const;
    bool isStreamedSceneAssetBundle() const;
    int version() const { return archive_.version; }
    // The name the archive gives itself.
    const std::string& archiveName() const { return archive_.name; }

    // Closes the bundle now: its scenes can no longer be loaded; the assets already loaded from it
    // stay, unless `unloadAllLoadedObjects`.
    void Unload(bool unloadAllLoadedObjects);

protected:
    void OnEngineDestroy() override;

private:
    Object* Made(std::size_t index, char product, Object* made);
    void CloseScenes();

    BundleArchiveData archive_;
    std::map<std::pair<std::size_t, char>, Ref<Object>> loaded_;
    std::vector<int> scene_ids_;
};

}  // namespace fox::engine
