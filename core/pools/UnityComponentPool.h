#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "runtime/IDisposable.h"

namespace fox::core {

// Idle copies of one template that carry a component of one class, under the pool's own object.
class UnityComponentPoolBase : public rt::IDisposable {
public:
    UnityComponentPoolBase(const rt::Type& type, engine::Transform* containerRoot, int prewarmSize,
                           const std::optional<std::string>& name);
    virtual ~UnityComponentPoolBase() = default;
    UnityComponentPoolBase(const UnityComponentPoolBase&) = delete;
    UnityComponentPoolBase& operator=(const UnityComponentPoolBase&) = delete;

    void Dispose() override;
    // Destroys the idle instances.
    virtual void Clear();
    virtual engine::GameObject* GetPrefab() = 0;

    void Prewarm();
    // The top idle instance, else a new copy; null when there is no template.
    engine::Component* Pop(bool activate);
    void Push(engine::Component* component);

    const rt::Type& ComponentType() const { return *type_; }
    engine::GameObject* Root() const { return root_.get(); }
    std::size_t IdleCount() const { return instances_.size(); }

private:
    engine::Component* CreateInstance();

    std::vector<engine::Ref<engine::Component>> instances_;
    engine::Ref<engine::GameObject> root_;
    const rt::Type* type_;
    int prewarm_size_ = 0;
};

// Copies a template object given at registration.
class PrefabUnityComponentPool final : public UnityComponentPoolBase {
public:
    PrefabUnityComponentPool(engine::GameObject* prefab, const rt::Type& type,
                             engine::Transform* containerRoot, int prewarmSize,
                             const std::optional<std::string>& name)
        : UnityComponentPoolBase(type, containerRoot, prewarmSize, name), prefab_(prefab) {}
    engine::GameObject* GetPrefab() override { return prefab_.get(); }

private:
    engine::Ref<engine::GameObject> prefab_;
};

// Loads its template by path on first use, and again after Clear.
class ResourceUnityComponentPool final : public UnityComponentPoolBase {
public:
    ResourceUnityComponentPool(IResourceLoaderService* loader, std::string path, const rt::Type& type,
                               engine::Transform* containerRoot, int prewarmSize,
                               const std::optional<std::string>& name)
        : UnityComponentPoolBase(type, containerRoot, prewarmSize, name),
          loader_(loader),
          path_(std::move(path)) {}
    void Clear() override;
    engine::GameObject* GetPrefab() override;

private:
    IResourceLoaderService* loader_;
    std::string path_;
    engine::Ref<engine::GameObject> prefab_;
};

}  // namespace fox::core
