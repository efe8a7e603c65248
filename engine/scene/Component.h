#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/ComponentTraits.h"

namespace fox::engine {

class GameObject;
class ObjectRemap;
class Transform;

// A part of a scene object. The engine calls the life-cycle messages below in its order (Awake
// when the object is first active, OnEnable/OnDisable as it becomes active and enabled or stops
// being so, Start before the first Update, then the per-frame messages, OnDestroy last); a class
// overrides the ones it needs. The frame loop only calls the per-frame messages of classes that
// override them.
class Component : public Object {
    FOX_CLASS(Component, "Engine.Component", Object)
public:
    Component() = default;
    // Copies the class's own fields for Instantiate; the copy belongs to no object yet.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject* gameObject() const { return game_object_; }
    Transform* transform() const;
    // A component answers its object's name and tag.
    const std::string& name() const override;
    void set_name(std::string name) override;
    const std::string& tag() const;
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Same as the object's lookups (defined in engine/scene/GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Life-cycle messages.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Instantiate's copy of this component, not yet on any object: by default the class's copy
    // constructor (or a fresh instance when it has none); override for members that do not copy.
    virtual std::unique_ptr<Component> CloneComponent() const;
    // After Instantiate has copied a whole tree: point handles at the copies (see ObjectRemap).
    virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

    // Behaviours answer their enabled flag; other components take part whenever their object is
    // active.
    virtual bool IsEnabledForLifeCycle() const { return true; }

    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

protected:
    // Behaviours report a change of their enabled flag through this.
    void EnabledChanged();
    // OnEnable has run and OnDisable not since.
    bool EnabledState() const { return enabled_state_; }

private:
    friend class World;
    friend class GameObject;
    friend class UpdateList;
    friend class CoroutineScheduler;
    GameObject* game_object_ = nullptr;
    const ComponentTraits* traits_ = nullptr;
    bool awakened_ = false;
    bool started_ = false;
    bool enabled_state_ = false;  // OnEnable has run and OnDisable not since
    bool destroy_pending_ = false;
    std::int32_t start_slot_ = -1;
    std::int32_t list_slot_[3] = {-1, -1, -1};  // fixed, update, late
    std::int32_t routine_count_ = 0;            // running routines hosted here
};

}  // namespace fox::engine
