#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/ComponentTraits.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/UpdateList.h"

namespace fox::engine {

class Component;
class Engine;
class GameObject;
class Object;
class Transform;
struct Quaternion;
struct Vector3;

// The scene objects of one engine and their life cycle: creation, activation, the per-phase
// update lists, destruction and copies. Owns every scene object (and through them their
// components) and the loose objects (data assets, text assets).
class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- scenes ----
    SceneData* CreateScene(std::string name, std::string path, int buildIndex);
    SceneData* FindScene(int handle) const;
    // Loaded scenes in load order, the survivors' scene included.
    const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
    SceneData* dontDestroyOnLoadScene();
    SceneData* activeScene() const { return active_scene_; }
    void set_activeScene(SceneData* scene) { active_scene_ = scene; }
    // Where new objects go: the scene being built, else the active one (made on first need).
    SceneData* creationScene();
    void set_buildScene(SceneData* scene) { build_scene_ = scene; }
    SceneData* buildScene() const { return build_scene_; }
    // Destroys the scene's objects (OnDisable, OnDestroy) and forgets the scene.
    void UnloadScene(SceneData* scene);
    void MoveToScene(GameObject* root, SceneData* scene);

    // ---- objects ----
    GameObject* CreateGameObject(std::string name, Transform* parent);
    Component* Attach(GameObject* go, std::unique_ptr<Component> c, const ComponentTraits& traits);
    void SetActive(GameObject* go, bool value);
    void SetParent(Transform* t, Transform* parent, bool worldPositionStays);
    void SetSiblingIndex(Transform* t, int index);
    void EnabledChanged(Component* c);
    void DontDestroyOnLoad(Object* obj);
    // Keeps a data or text asset; the world owns it from now on.
    Object* AdoptLoose(std::shared_ptr<Object> obj);
    std::vector<Object*> LooseObjects() const;
    std::vector<GameObject*> SceneObjects(bool includeInactive) const;

    // Objects made between BeginBuild and the matching EndBuild get their Awake and OnEnable
    // only at the end, once the whole tree exists. Prefab builds make assets instead, which never
    // get messages.
    void BeginBuild() { ++build_depth_; }
    void EndBuild();
    void BeginPrefabBuild() { ++prefab_depth_; }
    void EndPrefabBuild() { --prefab_depth_; }

    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldSpace,
                            const Vector3* position, const Quaternion* rotation, const Component* want,
                            Component** wantCopy);

    // ---- destruction ----
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    // End of frame: pending and due delayed destructions, then frees what was destroyed.
    void FlushDestroys();
    void CollectGarbage();
    // Shutdown: every scene object with its messages, then the loose objects.
    void DestroyAll();

    // ---- frame phases ----
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    std::size_t objectCount() const { return live_objects_; }
    // Moves on whenever a transform's parent changes, so that a cache of world poses can tell its
    // parent chains still hold (Transform::ChainPoseVersion).
    std::uint64_t hierarchyVersion() const { return hierarchy_version_; }
    std::size_t updateCount() const { return lists_[1].size(); }

private:
    void RefreshLife(GameObject* go, bool parentLife);
    void Enable(Component* c);
    void Disable(Component* c);
    void AddToLists(Component* c);
    void RemoveFromLists(Component* c);
    void DequeueStart(Component* c);
    void StopRoutines(Component* c);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DestroyLooseNow(Object* obj);
    void MarkDestroyed(Object* obj);
    void Detach(Transform* t);
    void SetSceneRecursive(GameObject* go, SceneData* scene);
    void Register(Object* obj);
    GameObject* CloneTree(const GameObject* src, class ObjectRemap& remap, std::vector<Component*>& copies);
    template <class F>
    void Call(Component* c, const char* what, F&& f);
    // The ITransformParentChanged components of the object and below, active and enabled.
    void NotifyParentChanged(GameObject* go);
    template <class F>
    void Broadcast(unsigned callback, const char* what, F&& f);

    Engine& engine_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::vector<std::unique_ptr<SceneData>> retired_scenes_;
    SceneData* active_scene_ = nullptr;
    SceneData* build_scene_ = nullptr;
    SceneData* ddol_scene_ = nullptr;
    int next_scene_handle_ = 1;
    int next_instance_id_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t live_objects_ = 0;
    std::vector<std::shared_ptr<Object>> loose_;

    UpdateList lists_[3] = {UpdateList(0), UpdateList(1), UpdateList(2)};  // fixed, update, late
    std::vector<Component*> pending_start_;

    int build_depth_ = 0;
    int prefab_depth_ = 0;
    std::uint64_t hierarchy_version_ = 0;
    std::vector<Ref<GameObject>> built_;

    struct Delayed {
        double due;
        Ref<Object> obj;
    };
    std::vector<Ref<Object>> pending_destroy_;
    std::vector<Delayed> delayed_destroy_;
    std::vector<std::unique_ptr<GameObject>> dead_objects_;
    std::vector<std::unique_ptr<Component>> dead_components_;
    std::vector<std::shared_ptr<Object>> dead_loose_;
};

}  // namespace fox::engine
