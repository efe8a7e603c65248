#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/resources/ResourceAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::engine {
class Transform;
}

namespace fox::core {

// Loads resources by path from the engine's resource store, at once or later on the main thread,
// as they are or as a copy placed in the scene. The typed forms answer nothing for a missing
// resource or one of another type.
class IResourceLoaderService {
    FOX_INTERFACE(IResourceLoaderService, "FG.Core.Resources.IResourceLoaderService")

public:
    using Callback = std::function<void(engine::Object*)>;

    virtual engine::Object* LoadResource(const rt::Type& type, std::string_view fullPath) = 0;
    // Calls back on a later frame with the resource, or null.
    virtual void LoadResourceAsync(const rt::Type& type, std::string_view fullPath, Callback callback) = 0;
    // Calls back on a later frame with a new copy of the resource under `parent` (the scene root
    // when null), or with null and no copy when it is missing. For a component type the copy's
    // component answers.
    virtual void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                          engine::Transform* parent, bool worldPositionStays) = 0;
    // As above, the copy placed at the world position and rotation.
    virtual void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                          const engine::Vector3& position, const engine::Quaternion& rotation,
                                          engine::Transform* parent) = 0;
    // A new copy of the resource under `parent` (the scene root when null), keeping its world pose with
    // worldPositionStays, else its local pose; null when it is missing.
    virtual engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                                engine::Transform* parent, bool worldPositionStays) = 0;
    virtual engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                engine::Transform* parent) = 0;
    // Every resource of the type in the folder (and below); empty when none.
    virtual std::vector<engine::Object*> LoadAllResources(const rt::Type& type, std::string_view folder) = 0;

    template <class T>
    T* LoadResource(std::string_view fullPath) {
        return dynamic_cast<T*>(LoadResource(rt::TypeOf<T>(), fullPath));
    }
    // `path` is a folder prefix ending with "/".
    template <class T>
    T* LoadResource(std::string_view path, std::string_view name) {
        return LoadResource<T>(std::string(path) + std::string(name));
    }
    template <class T>
    T* LoadResource(const ResourceAsset& asset) {
        return LoadResource<T>(asset.FullPath());
    }
    template <class T>
    T* LoadGenericResourceAsset(const GenericResourceAsset<T>& asset) {
        return LoadResource<T>(asset.FullPath());
    }

    template <class T>
    T* LoadResourceOnScene(std::string_view fullPath, engine::Transform* parent, bool worldPositionStays) {
        return dynamic_cast<T*>(LoadResourceOnScene(rt::TypeOf<T>(), fullPath, parent, worldPositionStays));
    }
    template <class T>
    T* LoadResourceOnScene(std::string_view fullPath, const engine::Vector3& position,
                           const engine::Quaternion& rotation, engine::Transform* parent) {
        return dynamic_cast<T*>(LoadResourceOnScene(rt::TypeOf<T>(), fullPath, position, rotation, parent));
    }

    template <class T>
    void LoadResourceAsync(std::string_view fullPath, std::function<void(T*)> callback) {
        LoadResourceAsync(rt::TypeOf<T>(), fullPath, Typed<T>(std::move(callback)));
    }
    template <class T>
    void LoadResourceAsync(std::string_view path, std::string_view name, std::function<void(T*)> callback) {
        LoadResourceAsync<T>(std::string(path) + std::string(name), std::move(callback));
    }
    template <class T>
    void LoadResourceAsync(const ResourceAsset& asset, std::function<void(T*)> callback) {
        LoadResourceAsync<T>(asset.FullPath(), std::move(callback));
    }

    template <class T>
    void LoadResourceOnSceneAsync(std::string_view fullPath, std::function<void(T*)> callback,
                                  engine::Transform* parent = nullptr, bool worldPositionStays = false) {
        LoadResourceOnSceneAsync(rt::TypeOf<T>(), fullPath, Typed<T>(std::move(callback)), parent,
                                 worldPositionStays);
    }
    template <class T>
    void LoadResourceOnSceneAsync(std::string_view fullPath, std::function<void(T*)> callback,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) {
        LoadResourceOnSceneAsync(rt::TypeOf<T>(), fullPath, Typed<T>(std::move(callback)), position, rotation,
                                 parent);
    }

    template <class T>
    std::vector<T*> LoadAllResources(std::string_view folder) {
        std::vector<T*> out;
        for (engine::Object* o : LoadAllResources(rt::TypeOf<T>(), folder)) {
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        }
        return out;
    }

private:
    template <class T>
    static Callback Typed(std::function<void(T*)> callback) {
        return [callback = std::move(callback)](engine::Object* o) {
            if (callback) callback(dynamic_cast<T*>(o));
        };
    }
};

}  // namespace fox::core
