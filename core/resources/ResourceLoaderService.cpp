#include "core/resources/ResourceLoaderService.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::core {

namespace {

// A scene copy of a loaded template: a prefab root or one of its components copies the whole
// tree under the parent; a data asset becomes a new data asset.
engine::Object* CopyIntoScene(engine::Object* asset, engine::Transform* parent, bool worldPositionStays) {
    if (auto* go = dynamic_cast<engine::GameObject*>(asset)) {
        return engine::Object::Instantiate(go, parent, worldPositionStays);
    }
    if (auto* c = dynamic_cast<engine::Component*>(asset)) {
        return engine::Object::Instantiate(c, parent, worldPositionStays);
    }
    return engine::Object::Instantiate<engine::Object>(asset);
}

// A placed copy; a data asset has no pose and is copied as it is.
engine::Object* CopyIntoScene(engine::Object* asset, const engine::Vector3& position,
                              const engine::Quaternion& rotation, engine::Transform* parent) {
    if (auto* go = dynamic_cast<engine::GameObject*>(asset)) {
        return engine::Object::Instantiate(go, position, rotation, parent);
    }
    if (auto* c = dynamic_cast<engine::Component*>(asset)) {
        return engine::Object::Instantiate(c, position, rotation, parent);
    }
    return engine::Object::Instantiate<engine::Object>(asset);
}

}  // namespace

engine::Object* ResourceLoaderService::LoadResource(const rt::Type& type, std::string_view fullPath) {
    return engine::Resources::Load(fullPath, type);
}

void ResourceLoaderService::LoadResourceAsync(const rt::Type& type, std::string_view fullPath,
                                              Callback callback) {
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(fullPath, type);
    // The handler takes the request from its argument: capturing it would tie the request to itself.
    request->OnCompleted([callback = std::move(callback)](engine::AsyncOperation& op) {
        // The request is done with this handler: drop it before the callback can start another load.
        op.completed.Clear();
        engine::Object* asset = static_cast<engine::ResourceRequest&>(op).asset();
        if (callback) callback(asset);
    });
}

void ResourceLoaderService::LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath,
                                                     Callback callback, engine::Transform* parent,
                                                     bool worldPositionStays) {
    LoadResourceAsync(type, fullPath,
                      [callback = std::move(callback), parent = engine::Ref<engine::Transform>(parent),
                       worldPositionStays](engine::Object* asset) {
                          // A parent destroyed meanwhile reads as null: the copy goes to the scene root.
                          engine::Object* copy =
                              asset ? CopyIntoScene(asset, parent.get(), worldPositionStays) : nullptr;
                          if (callback) callback(copy);
                      });
}

void ResourceLoaderService::LoadResourceOnSceneAsync(const rt::Type& type, std::string_view fullPath,
                                                     Callback callback, const engine::Vector3& position,
                                                     const engine::Quaternion& rotation,
                                                     engine::Transform* parent) {
    LoadResourceAsync(type, fullPath,
                      [callback = std::move(callback), parent = engine::Ref<engine::Transform>(parent),
                       position, rotation](engine::Object* asset) {
                          engine::Object* copy =
                              asset ? CopyIntoScene(asset, position, rotation, parent.get()) : nullptr;
                          if (callback) callback(copy);
                      });
}

engine::Object* ResourceLoaderService::LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                                           engine::Transform* parent,
                                                           bool worldPositionStays) {
    engine::Object* asset = LoadResource(type, fullPath);
    return asset ? CopyIntoScene(asset, parent, worldPositionStays) : nullptr;
}

engine::Object* ResourceLoaderService::LoadResourceOnScene(const rt::Type& type, std::string_view fullPath,
                                                           const engine::Vector3& position,
                                                           const engine::Quaternion& rotation,
                                                           engine::Transform* parent) {
    engine::Object* asset = LoadResource(type, fullPath);
    return asset ? CopyIntoScene(asset, position, rotation, parent) : nullptr;
}

std::vector<engine::Object*> ResourceLoaderService::LoadAllResources(const rt::Type& type,
                                                                     std::string_view folder) {
    return engine::Resources::LoadAll(folder, type);
}

}  // namespace fox::core

FOX_TYPE(fox::core::ResourceLoaderService)
