#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTraits.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

struct SceneData;
class Scene;

// A scene object: a name, an active flag, a layer (0-31), one tag and its components, the first
// of which is its Transform. Owned by its engine; destroyed with Object::Destroy.
class GameObject final : public Object {
    FOX_CLASS(GameObject, "Engine.GameObject", Object)
public:
    // A new object in the current engine: in the scene being built, else in the active scene
    // (in the prefab being built, while a prefab builder runs).
    static GameObject* Create(std::string name = "New Game Object");
    // The same, made a child of `parent` (local pose at the origin).
    static GameObject* Create(std::string name, Transform* parent);

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return active_self_; }
    // Active itself and all its parents (prefab assets answer their own chain).
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer() const { return layer_; }
    // Outside 0-31 the layer is refused with a console error.
    void set_layer(int layer);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The loaded scene the object is in (invalid for prefab assets).
    Scene scene() const;
    // Part of a prefab asset (a template for Instantiate, never in a scene).
    bool isPrefabAsset() const { return asset_; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T>
    T* AddComponent();

    // First component that is a T (exact class, a base class or an interface).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // The same by run-time type (full or short registered name through rt::Type::Find).
    Component* GetComponent(const rt::Type& type) const;
    // First component of exactly this class (not a subclass).
    Component* GetComponentExact(const rt::Type& type) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    int GetComponentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;
    int GetComponentIndex(const Component* c) const;

    // Self first, then descendants depth first; objects inactive in the hierarchy are skipped
    // unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Active object by name, or by a path of names ("a/b"; a leading "/" asks for a root).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Scene objects of an engine in its order (scenes in load order, roots, depth first).
    static std::vector<GameObject*> SceneObjects(Engine* engine, bool includeInactive);

    // Visits self and descendants depth first (children in order); `f` returns false to stop.
    template <class F>
    bool ForEachInHierarchy(bool includeInactive, F&& f) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added or removed, so that a kept lookup of this object's
    // components can tell it still holds.
    std::uint64_t componentsVersion() const { return components_version_; }

private:
    friend class World;
    friend class Transform;
    Component* AttachComponent(std::unique_ptr<Component> c, const ComponentTraits& traits);

    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t components_version_ = 0;
    Transform* transform_ = nullptr;
    SceneData* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::int32_t slot_ = -1;  // in the engine's object table
    bool active_self_ = true;
    bool life_active_ = false;  // active as far as the life-cycle messages went
    bool asset_ = false;
    bool inert_ = false;  // made during a build; messages wait for its end
    bool destroy_pending_ = false;
    bool destroying_ = false;
};

// ---- templates ----

namespace detail {
// A component as a T, or null. A final class is matched by its type alone, which is one comparison
// where a cast walks the class's bases.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    static_assert(!std::is_same_v<T, Transform>, "every object has its Transform already");
    return static_cast<T*>(AttachComponent(std::make_unique<T>(), TraitsOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        for (const auto& c : components_) {
            if (T* t = detail::ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_) {
        if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class F>
bool GameObject::ForEachInHierarchy(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!f(const_cast<GameObject*>(this))) return false;
    for (Transform* child : transform_->children()) {
        if (!child->gameObject()->ForEachInHierarchy(includeInactive, f)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInHierarchy(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(includeInactive, [&](GameObject* go) {
        for (const auto& c : go->components_) {
            if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->components_) {
            if (T* x = detail::ComponentAs<T>(c.get())) out.push_back(x);
        }
    }
    return out;
}

// Component forwarders.
template <class T>
T* Component::GetComponent() const {
    return game_object_ ? game_object_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return game_object_ ? game_object_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return game_object_ ? game_object_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return game_object_ ? game_object_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return game_object_ ? game_object_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return game_object_ ? game_object_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

namespace detail {
// Non-template halves of Object's templates.
GameObject* InstantiateObject(const GameObject* original, Transform* parent, bool worldSpace,
                              const Vector3* position, const Quaternion* rotation,
                              const Component* want = nullptr, Component** wantCopy = nullptr);
Object* InstantiateAsset(const Object* original);
std::vector<Object*> LooseObjects(Engine* engine);
Engine* EngineOf(const Object* original);

template <class T>
T* InstantiateAny(const T* original, Transform* parent, bool worldSpace, const Vector3* position,
                  const Quaternion* rotation) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return InstantiateObject(original, parent, worldSpace, position, rotation);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (!original) {
            InstantiateObject(nullptr, parent, worldSpace, position,
                              rotation);  // throws for the null original
            return nullptr;
        }
        Component* copy = nullptr;
        InstantiateObject(original->gameObject(), parent, worldSpace, position, rotation, original, &copy);
        return static_cast<T*>(copy);
    } else {
        static_assert(!std::is_same_v<T, T>, "only scene objects and components take a parent or a pose");
        return nullptr;
    }
}
}  // namespace detail

template <class T>
T* Object::Instantiate(const T* original) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) {
        return detail::InstantiateAny(original, nullptr, true, nullptr, nullptr);
    } else {
        return dynamic_cast<T*>(detail::InstantiateAsset(original));
    }
}

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    return detail::InstantiateAny(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

template <class T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    return detail::InstantiateAny(original, parent, true, &position, &rotation);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    Engine* engine = detail::EngineOf(nullptr);
    std::vector<T*> out;
    if (!engine) return out;
    if constexpr (std::is_same_v<T, GameObject>) {
        return GameObject::SceneObjects(engine, includeInactive);
    } else if constexpr (std::is_base_of_v<Component, T> || !std::is_base_of_v<Object, T>) {
        for (GameObject* go : GameObject::SceneObjects(engine, includeInactive)) {
            for (const auto& c : go->components()) {
                if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
            }
        }
        if constexpr (!std::is_base_of_v<Object, T>) {
            for (Object* o : detail::LooseObjects(engine)) {
                if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
            }
        }
    } else {
        for (Object* o : detail::LooseObjects(engine)) {
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<T*> all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace fox::engine
