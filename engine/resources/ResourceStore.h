#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ResourceRequest.h"
#include "runtime/Type.h"

namespace fox::engine {

class Engine;
class GameObject;

// Builds a prefab's template tree under its root object (named after the last path segment).
using PrefabBuilder = std::function<void(GameObject& root)>;

// The resources of one engine: files under a root folder ("content/" by default), loaded by a
// path without extension ("Config/ClientConfig" for content/Config/ClientConfig.json), and
// prefabs registered under paths as C++ builders. A load answers the same object each time
// until it is destroyed. Paths are confined to the root: absolute paths and ".." are refused.
class ResourceStore {
public:
    explicit ResourceStore(Engine& engine);

    const std::filesystem::path& root() const { return root_; }
    void set_root(std::filesystem::path root) { root_ = std::move(root); }

    void RegisterPrefab(std::string_view path, PrefabBuilder builder);
    bool HasPrefab(std::string_view path) const;

    // The asset at the path if it is (or, for a prefab, its root has a component that is) of
    // the type; null when missing, unreadable or of another type.
    Object* Load(std::string_view path, const rt::Type& type);
    // Every asset of the type in the folder and below, files in path order, then prefabs.
    std::vector<Object*> LoadAll(std::string_view folder, const rt::Type& type);
    // Completes at the start of the next frame.
    std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const rt::Type& type);
    // Forgets and destroys a loaded data or text asset (prefabs and scene objects are refused).
    void UnloadAsset(Object* asset);

    // Frame start: completes the asynchronous loads.
    void ProcessRequests();
    bool hasPending() const { return !requests_.empty(); }

    // A resource path made safe: separators "/", no empty, "." or ".." segments, not absolute.
    // Empty when the path cannot be made safe.
    static std::string Normalize(std::string_view path);

private:
    enum class Kind { Prefab, Text, Data };
    Object* LoadPrefab(const std::string& path, const rt::Type& type);
    Object* LoadFile(const std::string& path, const rt::Type& type);
    Object* LoadData(const std::string& path, const std::filesystem::path& file, const rt::Type& type);
    Object* LoadText(const std::string& path, const std::filesystem::path& file);
    std::filesystem::path FindFile(const std::string& path, bool jsonOnly) const;

    struct Pending {
        std::string path;
        const rt::Type* type;
        std::shared_ptr<ResourceRequest> request;
    };

    Engine& engine_;
    std::filesystem::path root_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::map<std::string, Ref<Object>, std::less<>> cache_;  // key: kind letter + path
    std::vector<Pending> requests_;
};

}  // namespace fox::engine
