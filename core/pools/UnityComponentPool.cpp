/*
 * Keeps idle component instances on a last-in, first-out stack and copies a template when the
 * stack has none to give. Prewarm fills the stack through CreateInstance, Pop takes from its back,
 * and Push puts an instance back, inactive and parented under the pool's own object. Subclasses
 * supply the template through GetPrefab.
 */
#include "core/pools/UnityComponentPool.h"

namespace fox::core {

UnityComponentPoolBase::UnityComponentPoolBase(const rt::Type& type, engine::Transform* containerRoot,
                                               int prewarmSize, const std::optional<std::string>& name)
    : type_(&type), prewarm_size_(prewarmSize) {
    // For a type named Foo and the name "big" the object is called "Foo_big"; without a name it is
    // just "Foo".
    root_ = engine::GameObject::Create(name ? type.Name() + "_" + *name : type.Name(), containerRoot);
}

// GetPrefab is virtual, so prewarming is a separate step after construction: called from the base
// constructor, it would not reach the subclass's override.
void UnityComponentPoolBase::Prewarm() {
    for (int i = 0; i < prewarm_size_; ++i) {
        engine::Component* instance = CreateInstance();
        if (!instance) return;
        instance->gameObject()->SetActive(false);
        instances_.emplace_back(instance);
    }
}

engine::Component* UnityComponentPoolBase::CreateInstance() {
    engine::GameObject* prefab = GetPrefab();
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(prefab, root_ ? root_->transform() : nullptr);
    return copy->GetComponent(*type_);
}

engine::Component* UnityComponentPoolBase::Pop(bool activate) {
    engine::Component* instance = nullptr;
    while (!instance && !instances_.empty()) {
        instance = instances_.back().get();  // one destroyed while idle is skipped
        instances_.pop_back();
    }
    if (!instance) instance = CreateInstance();
    if (instance && activate) instance->gameObject()->SetActive(true);
    return instance;
}

void UnityComponentPoolBase::Push(engine::Component* component) {
    instances_.emplace_back(component);
    component->transform()->SetParent(root_ ? root_->transform() : nullptr, true);
    component->gameObject()->SetActive(false);
}

void UnityComponentPoolBase::Clear() {
    for (auto& instance : instances_) {
        if (instance) engine::Object::Destroy(instance->gameObject());
    }
    instances_.clear();
}

void UnityComponentPoolBase::Dispose() {
    instances_.clear();
    // The idle instances sit under this object, so they are not destroyed one by one as in Clear.
    if (root_) engine::Object::Destroy(root_.get());
}

void ResourceUnityComponentPool::Clear() {
    UnityComponentPoolBase::Clear();
    prefab_ = {};
}

engine::GameObject* ResourceUnityComponentPool::GetPrefab() {
    // A failed load leaves prefab_ empty, so the next call tries again; without a loader the
    // result stays null.
    if (!prefab_ && loader_)
        prefab_ = engine::Ref<engine::GameObject>(loader_->LoadResource<engine::GameObject>(path_));
    return prefab_.get();
}

}  // namespace fox::core
