/*
 * Gives the pool tests a small family of components to pool and a loader whose traffic they can
 * count. A test registers the loader with its container, so the pools fetch templates through it,
 * and then compares the counter before and after an operation. Each single-asset request is
 * counted and passed unchanged to a real loader held inside, so results are the engine's own.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/resources/ResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core::testing {

class MarkerWidget : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(MarkerWidget, "Test.Pools.MarkerWidget", engine::MonoBehaviour)
};
// Derives from MarkerWidget so that a lookup by the base class has a subclass to find. The quoted
// class name is the one the pools print in their log messages, which tests match literally.
class ArrowMarker final : public MarkerWidget {
    FOX_INLINE_CLASS(ArrowMarker, "Test.Pools.ArrowMarker", MarkerWidget)
};
class StripeItemView final : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(StripeItemView, "Test.Pools.StripeItemView", engine::MonoBehaviour)
};

// The engine's loader, counting the loads by path.
class CountingLoader final : public rt::Object, public IResourceLoaderService {
    FOX_INLINE_CLASS(CountingLoader, "Test.Pools.CountingLoader", rt::Object, IResourceLoaderService)
public:
    using IResourceLoaderService::LoadAllResources;
    using IResourceLoaderService::LoadResource;
    using IResourceLoaderService::LoadResourceAsync;
    using IResourceLoaderService::LoadResourceOnScene;
    using IResourceLoaderService::LoadResourceOnSceneAsync;

    // An override hides the base's other overloads of the same name, so the using declarations
    // above bring them back into reach. The count goes up before the call is forwarded, so a load
    // that returns null is counted too.
    engine::Object* LoadResource(const rt::Type& type, std::string_view fullPath) override {
        ++loads;
        return inner.LoadResource(type, fullPath);
    }
    // Counts when the request is made, not when the callback runs.
    void LoadResourceAsync(const rt::Type& type, std::string_view fullPath, Callback callback) override {
        ++loads;
        inner.LoadResourceAsync(type, fullPath, std::move(callback));
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                  engine::Transform* parent, bool worldPositionStays) override {
        ++loads;
        inner.LoadResourceOnSceneAsync(type, fullPath, std::move(callback), parent, worldPositionStays);
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath, Callback callback,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) override {
        ++loads;
        inner.LoadResourceOnSceneAsync(type, fullPath, std::move(callback), position, rotation, parent);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                        engine::Transform* parent, bool worldPositionStays) override {
        ++loads;
        return inner.LoadResourceOnScene(type, fullPath, parent, worldPositionStays);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                        const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent) override {
        ++loads;
        return inner.LoadResourceOnScene(type, fullPath, position, rotation, parent);
    }
    // Folder loads are forwarded without touching the counter, so registering a whole folder
    // leaves loads as it was.
    std::vector<engine::Object*> LoadAllResources(const rt::Type& type, std::string_view folder) override {
        return inner.LoadAllResources(type, folder);
    }

    // Requests made so far, with synchronous and asynchronous ones in the same total. Nothing here
    // resets it, so a test compares against the running total.
    int loads = 0;
    ResourceLoaderService inner;
};

}  // namespace fox::core::testing
