/*
 * Carries out the parts of a scene object that need no templates. Creation, activation, attaching
 * and the scene-wide lists go through an engine's world, while component lookups walk the object's
 * own list in order. The searches by name or tag use the current engine and answer null or an
 * empty list without one, whereas creation throws when neither a parent nor the current engine
 * supplies a world.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace fox::engine {

namespace {

Engine& RequireEngine() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return *e;
}

// Assignability without building ancestor lists: walks bases and interfaces.
bool IsA(const rt::Type* t, const rt::Type& target) {
    for (; t; t = t->BaseType()) {
        // Types match by address, so this relies on a class having a single rt::Type object.
        if (t == &target) return true;
        for (const rt::Type* i : t->Interfaces()) {
            // The recursion climbs an interface's own bases and interfaces too, so a target
            // inherited through another interface still matches.
            if (IsA(i, target)) return true;
        }
    }
    return false;
}

// Follows `rest` down from `start`, one name per step, through active and inactive children alike.
// The first child with a matching name is taken without going back: if two children are called "a"
// and only the second holds "b", "a/b" gives null. An empty `rest` gives `start` itself.
GameObject* EndOfPath(const GameObject* start, std::string_view rest) {
    const Transform* t = start->transform();
    while (!rest.empty()) {
        size_t cut = rest.find('/');
        std::string_view seg = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        const Transform* next = nullptr;
        for (const Transform* c : t->children()) {
            if (c->gameObject()->name() == seg) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return t->gameObject();
}

}  // namespace

GameObject* GameObject::Create(std::string name) {
    return RequireEngine().world().CreateGameObject(std::move(name), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The parent's engine goes before the current one, so that a child is created in its parent's
    // world.
    Engine& e = parent && parent->engine() ? *parent->engine() : RequireEngine();
    return e.world().CreateGameObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject()->active_self_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (IsDestroyed()) return;
    if (engine()) {
        engine()->world().SetActive(this, value);
    } else {
        // With no engine there is no world to carry the change further, so only the flag is kept.
        active_self_ = value;
    }
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]",
                        this);
        return;
    }
    layer_ = layer;
}

Scene GameObject::scene() const {
    return scene_ ? Scene(engine(), scene_->handle) : Scene();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const ComponentTraits& traits) {
    // On this path `c` still owns the component, which is destroyed on return; AddComponent then
    // hands the null to its caller.
    if (IsDestroyed() || !engine()) {
        Debug::LogError("AddComponent on a destroyed game object");
        return nullptr;
    }
    return engine()->world().Attach(this, std::move(c), traits);
}

Component* GameObject::GetComponent(const rt::Type& type) const {
    for (const auto& c : components_) {
        if (IsA(&c->GetType(), type)) return c.get();
    }
    return nullptr;
}

Component* GameObject::GetComponentExact(const rt::Type& type) const {
    for (const auto& c : components_) {
        if (&c->GetType() == &type) return c.get();
    }
    return nullptr;
}

Component* GameObject::GetComponentAtIndex(int index) const {
    // The range is tested while the index is signed, since a negative one would become a huge
    // size_t in the cast below.
    if (index < 0 || index >= static_cast<int>(components_.size())) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

int GameObject::GetComponentIndex(const Component* c) const {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == c) return static_cast<int>(i);
    }
    return -1;
}

std::vector<GameObject*> GameObject::SceneObjects(Engine* engine, bool includeInactive) {
    return engine ? engine->world().SceneObjects(includeInactive) : std::vector<GameObject*>{};
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e || name.empty()) return nullptr;
    bool rootOnly = name.front() == '/';
    if (rootOnly) name.remove_prefix(1);
    size_t cut = name.find('/');
    std::string_view first = name.substr(0, cut);
    // "/a/b/c" has lost its slash by now and splits into first "a" and rest "b/c"; a plain "a"
    // leaves rest empty, and so does "a/".
    std::string_view rest = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
    for (GameObject* go : e->world().SceneObjects(false)) {
        if (rootOnly && go->transform()->parent()) continue;
        if (go->name() != first) continue;
        if (rest.empty()) return go;
        GameObject* end = EndOfPath(go, rest);
        // The walk may have passed through or ended on an inactive child, so the end is tested
        // here. A failed path moves on to the next object named `first` instead of ending the
        // search.
        if (end && end->activeInHierarchy()) return end;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (GameObject* go : e->world().SceneObjects(false)) {
        if (go->tag_ == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (GameObject* go : e->world().SceneObjects(false)) {
        if (go->tag_ == tag) out.push_back(go);
    }
    return out;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::GameObject)
