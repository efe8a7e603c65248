/*
 * Loads assets by type and path, either at once or through a callback, and can place a copy of the
 * result in the scene. The on-scene calls are built on the plain loads: they load first, then
 * copy. The using lines are needed because an override hides the base's other overloads of the
 * same name.
 */
#pragma once

#include "core/resources/IResourceLoaderService.h"

namespace fox::core {

// The resource loader over the current engine's resources. Keeps no state: a pending load that
// the engine drops (it shuts down first) never calls back.
class ResourceLoaderService final : public rt::Object, public IResourceLoaderService {
    FOX_CLASS(ResourceLoaderService, "FG.Core.Resources.ResourceLoaderService", rt::Object,
              IResourceLoaderService)

public:
    using IResourceLoaderService::LoadAllResources;
    using IResourceLoaderService::LoadResource;
    using IResourceLoaderService::LoadResourceAsync;
    using IResourceLoaderService::LoadResourceOnScene;
    using IResourceLoaderService::LoadResourceOnSceneAsync;

    engine::Object* LoadResource(const rt::Type& type, std::string_view fullPath) override;
    // An empty callback is accepted: the load still runs and its result is dropped.
    void LoadResourceAsync(const rt::Type& type, std::string_view fullPath, Callback callback) override;
    // The parent is held by a reference that doesn't keep it alive during the load. If the load
    // yields null, nothing is copied and the callback gets null.
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                  engine::Transform* parent, bool worldPositionStays) override;
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) override;
    // Returns the copy, not the loaded asset, or null when the load finds nothing.
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                        engine::Transform* parent, bool worldPositionStays) override;
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                        const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent) override;
    std::vector<engine::Object*> LoadAllResources(const rt::Type& type, std::string_view folder) override;
};

}  // namespace fox::core
