/*
 * Keeps a list of pools, each under a key of optional name and component type, and routes Pop,
 * Push and GetSource to one of them. The Register methods build a pool, prewarm it and hand it to
 * Add, while requests find theirs through GetPool. LoadService has to run before any registration
 * if the pools are to sit under the "Pools" object, because a pool receives its parent once, in
 * its constructor.
 */
#include "core/pools/UnityComponentPoolContainer.h"

#include "core/logging/ConsoleLog.h"
#include "core/pools/InitialCacheCount.h"
#include "runtime/Format.h"

namespace fox::core {
namespace {

std::string Text(const std::optional<std::string>& name) {
    return name.value_or("");
}

}  // namespace

UnityComponentPoolContainer::~UnityComponentPoolContainer() = default;

void UnityComponentPoolContainer::LoadService() {
    root_ = engine::GameObject::Create("Pools");
    engine::Object::DontDestroyOnLoad(root_.get());
}

UnityComponentPoolContainer& UnityComponentPoolContainer::RegisterType(std::string path, const rt::Type& type,
                                                                       Name name, int prewarmSize) {
    auto pool =
        std::make_unique<ResourceUnityComponentPool>(_ResourceLoaderService.get(), std::move(path), type,
                                                     root_ ? root_->transform() : nullptr, prewarmSize, name);
    pool->Prewarm();
    // The name is moved only now, after the pool's constructor has read it.
    Add(PoolKey{std::move(name), &type}, std::move(pool));
    return *this;
}

UnityComponentPoolContainer& UnityComponentPoolContainer::RegisterPrefab(engine::GameObject* prefab,
                                                                         const rt::Type& type, Name name,
                                                                         int prewarmSize) {
    auto pool = std::make_unique<PrefabUnityComponentPool>(prefab, type, root_ ? root_->transform() : nullptr,
                                                           prewarmSize, name);
    pool->Prewarm();
    Add(PoolKey{std::move(name), &type}, std::move(pool));
    return *this;
}

UnityComponentPoolContainer& UnityComponentPoolContainer::RegisterTypes(std::string_view folder,
                                                                        const rt::Type& baseType) {
    std::vector<engine::GameObject*> templates;
    if (_ResourceLoaderService)
        templates = _ResourceLoaderService->LoadAllResources<engine::GameObject>(folder);
    // An empty folder is only logged; the loop below then does nothing and earlier registrations
    // stay.
    if (templates.empty()) ConsoleLog::LogError("no resources loaded at path " + std::string(folder) + "!");
    for (engine::GameObject* prefab : templates) {
        engine::Component* component = prefab->GetComponent(baseType);
        if (!component) continue;  // nothing of the base class to pool it by
        const auto* count = prefab->GetComponent<InitialCacheCount>();
        // The key takes the component's actual class, not baseType: with baseType Enemy, a
        // template "Orc" carrying a derived Archer is registered as type Archer, name "Orc".
        // Without an InitialCacheCount on the template nothing is prewarmed.
        RegisterPrefab(prefab, component->GetType(), prefab->name(), count ? count->Count : 0);
    }
    return *this;
}

// The first registration under a key wins. A later one is dropped with a warning, and its pool
// object is freed when the unique_ptr goes out of scope.
void UnityComponentPoolContainer::Add(PoolKey key, std::unique_ptr<UnityComponentPoolBase> pool) {
    if (FindPool(key)) {
        ConsoleLog::LogWarning(
            rt::Format("type {0} with name {1} already registered", key.Type->FullName(), Text(key.Id)));
        return;  // its prewarmed instances stay under its own object
    }
    pools_.emplace_back(std::move(key), std::move(pool));
}

UnityComponentPoolBase* UnityComponentPoolContainer::FindPool(const PoolKey& key) const {
    for (const auto& [k, pool] : pools_) {
        if (k == key) return pool.get();
    }
    return nullptr;
}

// A named request matches its exact key or fails. An unnamed one falls back to the first pool of
// exactly this type under any name, then to the first pool whose type is assignable to it. With
// pools "a" of Derived and "b" of Base, in that order, an unnamed request for Base gets "b", since
// the whole list is searched for the exact class before subclasses count.
UnityComponentPoolBase* UnityComponentPoolContainer::GetPool(const rt::Type& type, const Name& name) const {
    if (auto* pool = FindPool(PoolKey{name, &type})) return pool;
    if (!name || name->empty()) {
        for (const auto& [k, pool] : pools_) {
            if (k.Type == &type) return pool.get();
        }
        for (const auto& [k, pool] : pools_) {
            if (k.Type && type.IsAssignableFrom(*k.Type)) return pool.get();
        }
    }
    ConsoleLog::LogError(
        rt::Format("pool not exists for type {0} and name {1}", type.FullName(), Text(name)));
    return nullptr;
}

// Tests the exact key, without GetPool's fallbacks or its error log. If the type's only pool is
// named "a", an unnamed check answers false although an unnamed Pop would be served from "a".
bool UnityComponentPoolContainer::TypeRegistered(const rt::Type& type, const Name& name) const {
    return FindPool(PoolKey{name, &type}) != nullptr;
}

engine::GameObject* UnityComponentPoolContainer::GetSource(const rt::Type& type, const Name& name) {
    auto* pool = GetPool(type, name);
    return pool ? pool->GetPrefab() : nullptr;
}

engine::Component* UnityComponentPoolContainer::Pop(const rt::Type& type, const Name& name, bool activate) {
    auto* pool = GetPool(type, name);
    return pool ? pool->Pop(activate) : nullptr;
}

// The pool is chosen by the type and name passed in, not by the component's own class, so give the
// same pair that was used for Pop.
void UnityComponentPoolContainer::Push(engine::Component* component, const rt::Type& type, const Name& name) {
    auto* pool = GetPool(type, name);
    if (pool && component) pool->Push(component);
}

// The pools stay registered, so a later Pop makes new copies.
void UnityComponentPoolContainer::Clear() {
    for (auto& [key, pool] : pools_) pool->Clear();
}

void UnityComponentPoolContainer::Dispose() {
    for (auto& [key, pool] : pools_) pool->Dispose();
    if (root_) engine::Object::Destroy(root_.get());
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnityComponentPoolContainer)
