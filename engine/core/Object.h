#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace fox::engine {

class Engine;
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// What handles share with the object they point at: cleared when the object is destroyed, so a
// handle reads as null from then on.
class Object;
namespace detail {
Object* InstantiateAsset(const Object* original);
}

struct ObjectAnchor {
    class Object* object = nullptr;
};

// Base of everything the engine owns and can destroy: scene objects, components, data assets.
// Owned by its engine (scene objects and assets) or by its scene object (components); code holds
// raw pointers within a frame and `Ref<T>` handles across frames.
class Object : public rt::Object {
    FOX_CLASS(Object, "Engine.Object", rt::Object)
public:
    Object() = default;
    // A copy takes the name only; identity, engine and handles stay with the original.
    Object(const Object& other) : rt::Object(), name_(other.name_) {}
    Object& operator=(const Object&) = delete;
    ~Object() override;

    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instance_id_; }
    Engine* engine() const { return engine_; }
    // True once destroyed (the memory may linger until the end of the frame; handles read null).
    bool IsDestroyed() const { return destroyed_; }
    // "name (Type)".
    std::string ToString() const override;

    std::shared_ptr<const ObjectAnchor> anchor() const;

    // Destroys at the end of the frame (or `delay` seconds of game time later).
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys now: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(Object* obj);
    // Keeps a root scene object (or a component's root object) across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Copies of a scene object tree (defined in engine/scene/GameObject.h). The copy's root is
    // named with "(Clone)"; a component original copies its whole object and answers the copy's
    // matching component.
    template <class T>
    static T* Instantiate(const T* original);
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false);
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // Loaded, live objects of a type in the engine's order (scenes in load order, depth first).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    // Loose objects (data assets) hear of their destruction here, before handles read null.
    virtual void OnEngineDestroy() {}
    // Loose objects copy themselves for Instantiate; null when they cannot.
    virtual std::shared_ptr<Object> CloneLoose() const { return nullptr; }
    friend Object* detail::InstantiateAsset(const Object* original);

private:
    friend class Engine;
    friend class World;
    std::string name_;
    Engine* engine_ = nullptr;
    int instance_id_ = 0;
    bool destroyed_ = false;
    mutable std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace fox::engine
