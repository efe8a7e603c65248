/*
 * Owns scenes, game objects and loose objects, and drives components through Awake, OnEnable,
 * Start, the per-frame updates, OnDisable and OnDestroy. RefreshLife is the centre: creation,
 * activation, reparenting, cloning and destruction all go through it to work out whether an object
 * is live and to send the messages that follow. Messages run arbitrary component code that may
 * call back in here, so state is written before a message and checked again after it. Destroyed
 * objects are only marked and moved to the dead lists; CollectGarbage frees them, which keeps raw
 * pointers held by a running walk valid.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HandleGeneration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ITransformParentChanged.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::engine {

namespace {
// These index both lists_ and each component's list_slot_, and RemoveFromLists loops over 0 to 2,
// so the numbers must stay in step with both.
constexpr int kFixed = 0;
constexpr int kUpdate = 1;
constexpr int kLate = 2;

// Children or components as they were when a walk began; messages may change the live lists.
template <class T>
std::vector<T*> Snapshot(const std::vector<T*>& v) {
    return v;
}
// The raw pointers outlive a component destroyed during the walk, because its owner moves to a
// dead list instead of being freed. Callers still have to check IsDestroyed.
std::vector<Component*> Snapshot(const std::vector<std::unique_ptr<Component>>& v) {
    std::vector<Component*> out;
    out.reserve(v.size());
    for (const auto& c : v) out.push_back(c.get());
    return out;
}

// The same snapshot kept on the stack for the few entries an object usually has: pooled interface
// widgets are switched on and off as lists scroll, and that should not allocate.
template <class T>
class LifeSnapshot {
public:
    explicit LifeSnapshot(const std::vector<T*>& v) {
        Fill(v, [](T* e) { return e; });
    }
    explicit LifeSnapshot(const std::vector<std::unique_ptr<T>>& v) {
        Fill(v, [](const std::unique_ptr<T>& e) { return e.get(); });
    }
    // The storage is picked from size_ on each call: 8 entries sit in inline_, 9 go to heap_. No
    // pointer into inline_ is stored, so a copied snapshot would still read its own array.
    T* const* begin() const { return size_ <= kInline ? inline_.data() : heap_.data(); }
    T* const* end() const { return begin() + size_; }

private:
    static constexpr size_t kInline = 8;
    template <class V, class Get>
    void Fill(const V& v, Get get) {
        size_ = v.size();
        if (size_ <= kInline) {
            for (size_t i = 0; i < size_; ++i) inline_[i] = get(v[i]);
        } else {
            heap_.reserve(size_);
            for (const auto& e : v) heap_.push_back(get(e));
        }
    }

    std::array<T*, kInline> inline_{};
    std::vector<T*> heap_;
    size_t size_ = 0;
};
}  // namespace

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
    // Whatever is left goes without messages: the engine's shutdown already sent them.
    pending_start_.clear();
    for (auto& go : objects_) {
        if (!go) continue;
        // Clears the anchor, so a handle that outlives the world finds null and not freed memory.
        MarkDestroyed(go.get());
        for (auto& c : go->components_) MarkDestroyed(c.get());
    }
    for (auto& o : loose_) MarkDestroyed(o.get());
}

// Runs one message and turns whatever it throws into a log entry such as "Type.Update". One
// failing component therefore can't stop the rest of a walk, nor leave an UpdateList marked as
// walking with its holes unsettled.
template <class F>
void World::Call(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (...) {
        engine_.console().LogException(std::current_exception(), c, c->GetType().FullName() + "." + what);
    }
}

// Ids rise by one and are not reused here. This must run before any message, since component code
// may need engine_.
void World::Register(Object* obj) {
    obj->engine_ = &engine_;
    obj->instance_id_ = next_instance_id_++;
}

// Ends the object's logical life without freeing it. A second call finds the anchor already empty
// and does not report HandlesCleared again.
void World::MarkDestroyed(Object* obj) {
    obj->destroyed_ = true;
    if (obj->anchor_ && obj->anchor_->object) {
        obj->anchor_->object = nullptr;
        detail::HandlesCleared();
    }
}

// ---- scenes ----

SceneData* World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto s = std::make_unique<SceneData>();
    s->handle = next_scene_handle_++;
    s->name = std::move(name);
    s->path = std::move(path);
    s->buildIndex = buildIndex;
    s->isLoaded = true;
    // Scenes are held by pointer, so the SceneData addresses kept by game objects survive growth
    // of this vector.
    scenes_.push_back(std::move(s));
    return scenes_.back().get();
}

// Looks at live scenes first, then at unloaded ones, so an old handle still resolves; an unknown
// handle gives null.
SceneData* World::FindScene(int handle) const {
    for (const auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    for (const auto& s : retired_scenes_) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

// Made on first use, and made afresh if the previous one was unloaded, because UnloadScene resets
// ddol_scene_.
SceneData* World::dontDestroyOnLoadScene() {
    if (!ddol_scene_) {
        ddol_scene_ = CreateScene("DontDestroyOnLoad", "DontDestroyOnLoad", -1);
        ddol_scene_->dontDestroyOnLoad = true;
    }
    return ddol_scene_;
}

// Where new root objects go: the scene being built wins over the active one, and with neither an
// empty "Untitled" scene is created and becomes active.
SceneData* World::creationScene() {
    if (build_scene_) return build_scene_;
    if (!active_scene_) active_scene_ = CreateScene("Untitled", "", -1);
    return active_scene_;
}

void World::UnloadScene(SceneData* scene) {
    if (!scene) return;
    scene->unloading = true;
    // Roots in order; the list is re-read as messages may change it.
    while (!scene->roots.empty()) {
        GameObject* root = scene->roots.front();
        DestroyObjectNow(root);
        // DestroyObjectNow returns early for a root that is already being destroyed, for example
        // when its own OnDestroy unloads the scene. Such a root stays at the front, and without
        // this erase the loop would never end.
        if (!scene->roots.empty() && scene->roots.front() == root) scene->roots.erase(scene->roots.begin());
    }
    scene->isLoaded = false;
    // The cached pointers are dropped so that the next creationScene or dontDestroyOnLoadScene
    // call picks or makes another scene instead of filling this one.
    if (active_scene_ == scene) active_scene_ = nullptr;
    if (build_scene_ == scene) build_scene_ = nullptr;
    if (ddol_scene_ == scene) ddol_scene_ = nullptr;
    scene->roots.clear();
    // Kept (unloaded) so that a Scene value still reads its name and index afterwards.
    for (auto it = scenes_.begin(); it != scenes_.end(); ++it) {
        if (it->get() == scene) {
            retired_scenes_.push_back(std::move(*it));
            scenes_.erase(it);
            break;
        }
    }
}

// Every object stores its own scene pointer, not just the root, so a move has to visit the whole
// subtree. A null scene is allowed.
void World::SetSceneRecursive(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    for (Transform* c : go->transform_->children_) SetSceneRecursive(c->gameObject(), scene);
}

void World::MoveToScene(GameObject* root, SceneData* scene) {
    // Only scene roots can move: a child follows its parent's scene, and prefab assets belong to
    // none.
    if (!root || !scene || root->asset_ || root->transform_->parent_) return;
    if (root->scene_ == scene) return;
    if (root->scene_) {
        auto& roots = root->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    }
    scene->roots.push_back(root);
    SetSceneRecursive(root, scene);
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;  // assets survive loads anyway
    if (go->asset_) return;
    if (go->transform_->parent_) {
        engine_.console().Log(
            LogType::Warning,
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.", go);
        return;
    }
    MoveToScene(go, dontDestroyOnLoadScene());
}

// ---- objects ----

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>();
    GameObject* go = owned.get();
    Register(go);
    go->set_name(std::move(name));
    // slot_ is the object's index in objects_, which lets DestroyObjectNow remove it without a
    // search. Whatever reorders the table must update it.
    go->slot_ = static_cast<std::int32_t>(objects_.size());
    objects_.push_back(std::move(owned));
    ++live_objects_;

    auto t = std::make_unique<Transform>();
    Register(t.get());
    t->game_object_ = go;
    t->traits_ = &TraitsOf<Transform>();
    // Marked as awakened up front, so RefreshLife sends the Transform no Awake. It is also always
    // the first component, which CloneTree relies on when it starts copying at index 1.
    t->awakened_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    ++go->components_version_;

    // A child takes its kind from its parent; only a parentless object looks at prefab_depth_.
    const bool asset = parent ? parent->gameObject()->asset_ : prefab_depth_ > 0;
    go->asset_ = asset;
    if (build_depth_ > 0) {
        // While inert_ is set RefreshLife returns at once, so a half-built tree gets no messages
        // until EndBuild. The list holds Refs because an object may be destroyed before then.
        go->inert_ = true;
        built_.emplace_back(go);
    }
    if (asset) {
        // Assets have no scene and skip RefreshLife, so they never become live.
        go->scene_ = nullptr;
        if (parent) {
            go->transform_->parent_ = parent;
            ++hierarchy_version_;
            parent->children_.push_back(go->transform_);
        }
        return go;
    }
    if (parent && !parent->IsDestroyed()) {
        go->scene_ = parent->gameObject()->scene_;
        go->transform_->parent_ = parent;
        ++hierarchy_version_;
        parent->children_.push_back(go->transform_);
        RefreshLife(go, parent->gameObject()->life_active_);
    } else {
        go->scene_ = creationScene();
        go->scene_->roots.push_back(go);
        RefreshLife(go, true);
    }
    return go;
}

// Takes ownership and, on a live object, sends Awake and OnEnable before returning. On an
// inactive, inert or asset object both wait for a later RefreshLife.
Component* World::Attach(GameObject* go, std::unique_ptr<Component> owned, const ComponentTraits& traits) {
    Component* c = owned.get();
    Register(c);
    c->game_object_ = go;
    c->traits_ = &traits;
    go->components_.push_back(std::move(owned));
    ++go->components_version_;
    if (go->life_active_) {
        // Set before the call, so that an Awake which toggles its own object can't be sent a
        // second Awake.
        c->awakened_ = true;
        Call(c, "Awake", [&] { c->Awake(); });
        // Awake may have destroyed the component, switched off the object, or already caused
        // OnEnable; each condition rules out one of these.
        if (!c->IsDestroyed() && go->life_active_ && c->IsEnabledForLifeCycle() && !c->enabled_state_)
            Enable(c);
    }
    return c;
}

void World::SetActive(GameObject* go, bool value) {
    if (go->active_self_ == value) return;
    go->active_self_ = value;
    Transform* parent = go->transform_->parent_;
    // Below an inactive parent only the flag changes; the messages come when the parent goes live.
    RefreshLife(go, parent ? parent->gameObject()->life_active_ : true);
}

// Listeners are gathered over the whole subtree first and called afterwards, because a listener
// may reparent or destroy objects and upset the walk. Hence the second check of each one before
// its call.
void World::NotifyParentChanged(GameObject* go) {
    std::vector<std::pair<Component*, ITransformParentChanged*>> listeners;
    go->ForEachInHierarchy(false, [&](GameObject* o) {
        for (const auto& c : o->components_) {
            // Reparenting is frequent (pools): only classes that listen are cast.
            if (!c->enabled_state_ || !c->traits_ ||
                !(c->traits_->callbacks & kCallbackTransformParentChanged))
                continue;
            if (auto* listener = dynamic_cast<ITransformParentChanged*>(c.get()))
                listeners.emplace_back(c.get(), listener);
        }
        return true;
    });
    for (const auto& [component, found] : listeners) {
        ITransformParentChanged* listener = found;
        if (!component->IsDestroyed() && component->enabled_state_)
            Call(component, "OnTransformParentChanged", [listener] { listener->OnTransformParentChanged(); });
    }
}

// Brings life_active_ in line with the parent's state and the object's own flags, sends the
// messages for a change, then does the same for the children. With parentLife false, a child whose
// active_self_ is true still ends up not live. Calling it without a change costs one comparison,
// so callers need not check first.
void World::RefreshLife(GameObject* go, bool parentLife) {
    if (go->inert_ || go->IsDestroyed()) return;
    const bool want = parentLife && go->active_self_ && !go->asset_ && !go->destroying_;
    if (want == go->life_active_) return;
    // Written before any message, so a nested SetActive compares against the new state and not the
    // old one.
    go->life_active_ = want;
    const LifeSnapshot<Component> comps(go->components_);
    if (want) {
        for (Component* c : comps) {
            // An Awake or OnEnable below may deactivate the object. The nested call has then
            // already sent OnDisable, and going on would enable components on an inactive object.
            if (!go->life_active_) break;
            // An earlier message may have destroyed this snapshot entry.
            if (c->IsDestroyed() || c->game_object_ != go) continue;
            if (!c->awakened_) {
                c->awakened_ = true;
                Call(c, "Awake", [&] { c->Awake(); });
                if (c->IsDestroyed() || !go->life_active_) continue;
            }
            if (c->IsEnabledForLifeCycle() && !c->enabled_state_) Enable(c);
        }
    } else {
        for (Component* c : comps) {
            if (c->IsDestroyed() || c->game_object_ != go) continue;
            if (c->enabled_state_) Disable(c);
            // Stopped for disabled components too, since routines end with the object's life and
            // not with the enabled flag.
            StopRoutines(c);
        }
    }
    for (Transform* child : LifeSnapshot<Transform>(go->transform_->children_)) {
        if (child->IsDestroyed() || child->parent_ != go->transform_) continue;
        // Passes the current life_active_ and not want, so children follow a change made by one of
        // the messages above.
        RefreshLife(child->gameObject(), go->life_active_);
    }
}

// A component that has not started is queued for Start and joins no update list yet, so Update
// can't come before Start. One that has started goes straight back to its lists. Both happen
// before OnEnable, so an OnEnable that disables the component again can undo them through Disable.
void World::Enable(Component* c) {
    c->enabled_state_ = true;
    if (c->started_) {
        AddToLists(c);
    } else if (c->start_slot_ < 0) {
        c->start_slot_ = static_cast<std::int32_t>(pending_start_.size());
        pending_start_.push_back(c);
    }
    Call(c, "OnEnable", [&] { c->OnEnable(); });
}

// Leaves the lists and the start queue before OnDisable runs, so a component switched off during a
// walk is not called later in that walk.
void World::Disable(Component* c) {
    c->enabled_state_ = false;
    RemoveFromLists(c);
    DequeueStart(c);
    Call(c, "OnDisable", [&] { c->OnDisable(); });
}

// Brings enabled_state_ in line after the enabled flag changes. On an object that isn't live, or
// before Awake, it does nothing, because RefreshLife reads the flag itself later.
void World::EnabledChanged(Component* c) {
    if (c->IsDestroyed()) return;
    GameObject* go = c->game_object_;
    if (!go || !go->life_active_ || !c->awakened_) return;
    const bool want = c->IsEnabledForLifeCycle();
    if (want && !c->enabled_state_) {
        Enable(c);
    } else if (!want && c->enabled_state_) {
        Disable(c);
    }
}

void World::AddToLists(Component* c) {
    // Without traits the overrides are unknown, so the component joins all three lists. A slot of
    // -1 means absent; -2 and below means waiting for a walk to end, which also counts as present,
    // so nothing is added twice.
    const unsigned cb = c->traits_ ? c->traits_->callbacks : kCallbackAll;
    if ((cb & kCallbackFixedUpdate) && c->list_slot_[kFixed] == -1)
        lists_[kFixed].Add(c, c->list_slot_[kFixed]);
    if ((cb & kCallbackUpdate) && c->list_slot_[kUpdate] == -1)
        lists_[kUpdate].Add(c, c->list_slot_[kUpdate]);
    if ((cb & kCallbackLateUpdate) && c->list_slot_[kLate] == -1) lists_[kLate].Add(c, c->list_slot_[kLate]);
}

void World::RemoveFromLists(Component* c) {
    for (int i = 0; i < 3; ++i) {
        if (c->list_slot_[i] != -1) lists_[i].Remove(c->list_slot_[i]);
    }
}

void World::DequeueStart(Component* c) {
    if (c->start_slot_ >= 0) {
        // Nulled and not erased: erasing would shift the start_slot_ of later entries and the
        // index of a RunStarts loop in progress.
        pending_start_[static_cast<size_t>(c->start_slot_)] = nullptr;
        c->start_slot_ = -1;
    }
}

void World::StopRoutines(Component* c) {
    if (c->routine_count_ > 0) engine_.coroutines().StopAll(c);
}

// Takes the transform out of its parent's children or its scene's roots. It is then in neither, so
// the caller must link it again or destroy it. scene_ is kept, and SetParent uses it to return an
// unparented object to the same scene's roots.
void World::Detach(Transform* t) {
    GameObject* go = t->gameObject();
    if (t->parent_) {
        auto& kids = t->parent_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
        t->parent_ = nullptr;
        ++hierarchy_version_;
    } else if (go->scene_) {
        auto& roots = go->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
}

void World::SetParent(Transform* t, Transform* parent, bool worldPositionStays) {
    if (t->IsDestroyed() || parent == t->parent_) return;
    GameObject* go = t->gameObject();
    if (parent) {
        if (parent->IsDestroyed()) return;
        // A cycle would make the recursive walks over children run without end.
        if (parent->IsChildOf(t)) {
            engine_.console().Log(LogType::Error,
                                  "Cannot make a transform a child of itself or of its own descendants", go);
            return;
        }
        if (parent->gameObject()->asset_ != go->asset_) {
            engine_.console().Log(
                LogType::Error,
                "Setting the parent of a transform which resides in a Prefab Asset is disabled to "
                "prevent data corruption",
                go);
            return;
        }
    }
    // Read before Detach, since the world pose depends on the old parent chain.
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const Vector3 scale = t->lossyScale();
    Detach(t);
    if (parent) {
        t->parent_ = parent;
        ++hierarchy_version_;
        parent->children_.push_back(t);
        // Assets are left out because their scene_ stays null.
        if (!go->asset_) SetSceneRecursive(go, parent->gameObject()->scene_);
    } else if (go->scene_) {
        go->scene_->roots.push_back(go);
    }
    if (worldPositionStays) {
        t->set_position(pos);
        t->set_rotation(rot);
        // Local scale is the old world scale divided by the parent's: world 2 under a parent of 4
        // gives 0.5. A parent axis of 0 gives 0 and avoids dividing by zero.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
        t->local_scale_ = Vector3{ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0,
                                  ps.z != 0 ? scale.z / ps.z : 0};
        // local_scale_ was written directly, so the version has to be raised by hand.
        ++t->pose_version_;
    }
    // The new parent may be live where the old one was not, or the reverse. Activation messages
    // therefore go out first, and the parent-changed message reaches components in their new
    // state.
    RefreshLife(go, parent ? parent->gameObject()->life_active_ : true);
    NotifyParentChanged(go);
}

void World::SetSiblingIndex(Transform* t, int index) {
    GameObject* go = t->gameObject();
    auto move = [index](auto& v, auto item) {
        auto it = std::find(v.begin(), v.end(), item);
        if (it == v.end()) return;
        v.erase(it);
        // Counted after the erase, so the index refers to the list without the item. In A B C D,
        // moving A to 1 gives B A C D; index 10 is cut to 3, the end, and a negative index becomes
        // 0.
        const int n = static_cast<int>(v.size());
        const int at = index < 0 ? 0 : (index > n ? n : index);
        v.insert(v.begin() + at, item);
    };
    if (t->parent_) {
        move(t->parent_->children_, t);
    } else if (go->scene_) {
        move(go->scene_->roots, go);
    }
}

// The world shares ownership through loose_ and returns a plain pointer; null is passed through
// unregistered.
Object* World::AdoptLoose(std::shared_ptr<Object> obj) {
    if (!obj) return nullptr;
    Register(obj.get());
    loose_.push_back(std::move(obj));
    return loose_.back().get();
}

std::vector<Object*> World::LooseObjects() const {
    std::vector<Object*> out;
    out.reserve(loose_.size());
    for (const auto& o : loose_) {
        if (!o->IsDestroyed()) out.push_back(o.get());
    }
    return out;
}

// Walks the roots of loaded scenes, so prefab assets, which are in no scene, don't appear.
std::vector<GameObject*> World::SceneObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const auto& s : scenes_) {
        if (!s->isLoaded) continue;
        for (GameObject* root : s->roots) {
            root->ForEachInHierarchy(includeInactive, [&](GameObject* go) {
                out.push_back(go);
                return true;
            });
        }
    }
    return out;
}

// Closes one build level; only the outermost one brings the new objects to life. With a build
// nested in another, the inner call takes the depth from 2 to 1 and returns.
void World::EndBuild() {
    if (--build_depth_ > 0) return;
    std::vector<Ref<GameObject>> built;
    // Emptied before any message goes out, because an Awake may call Instantiate and start a build
    // with a list of its own.
    built.swap(built_);
    std::unordered_set<const GameObject*> made;
    for (auto& r : built) {
        if (GameObject* go = r.get()) {
            // All flags are cleared before the first RefreshLife, which would otherwise stop at
            // children that are still inert.
            go->inert_ = false;
            made.insert(go);
        }
    }
    // Each tree once from its top, parents before children, in the order the trees were made; an
    // object under another new one is reached through its parent.
    for (auto& r : built) {
        GameObject* go = r.get();
        if (!go) continue;
        Transform* parent = go->transform_->parent_;
        if (parent && made.count(parent->gameObject())) continue;
        RefreshLife(go, parent ? parent->gameObject()->life_active_ : true);
    }
}

// Copies one object, its components and then its children, recording each original and its copy in
// remap. Everything made here is inert, so fields can be set directly and Attach sends no Awake.
// References between copies still point at the originals until Instantiate runs RemapReferences.
GameObject* World::CloneTree(const GameObject* src, ObjectRemap& remap, std::vector<Component*>& copies) {
    GameObject* copy = CreateGameObject(src->name(), nullptr);
    remap.Add(src, copy);
    remap.Add(src->transform_, copy->transform_);
    copy->active_self_ = src->active_self_;
    copy->layer_ = src->layer_;
    copy->tag_ = src->tag_;
    copy->transform_->local_position_ = src->transform_->local_position_;
    copy->transform_->local_rotation_ = src->transform_->local_rotation_;
    copy->transform_->local_scale_ = src->transform_->local_scale_;
    for (size_t i = 1; i < src->components_.size(); ++i) {
        const Component* c = src->components_[i].get();
        std::unique_ptr<Component> dup = c->CloneComponent();
        if (!dup) {
            engine_.console().Log(LogType::Error,
                                  "Instantiate: " + c->GetType().FullName() + " cannot be copied", src);
            // The rest of the object is still copied; this component gets no entry in remap.
            continue;
        }
        Component* added = Attach(copy, std::move(dup), c->traits_ ? *c->traits_ : TraitsOf<Component>());
        remap.Add(c, added);
        copies.push_back(added);
    }
    for (Transform* child : src->transform_->children_) {
        GameObject* kid = CloneTree(child->gameObject(), remap, copies);
        // CreateGameObject made the kid a scene root, so it must leave the roots before it is
        // linked under the copy. Its null scene_ is filled in by SetSceneRecursive in Instantiate.
        Detach(kid->transform_);
        kid->scene_ = nullptr;
        kid->transform_->parent_ = copy->transform_;
        ++hierarchy_version_;
        copy->transform_->children_.push_back(kid->transform_);
    }
    return copy;
}

// Clones a tree inside a build, so that references, parent and pose are final before any copy gets
// Awake. A null or destroyed original throws.
GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldSpace,
                               const Vector3* position, const Quaternion* rotation, const Component* want,
                               Component** wantCopy) {
    if (!original || original->IsDestroyed())
        throw std::invalid_argument("The Object you want to instantiate is null.");
    const Vector3 worldPos = original->transform_->position();
    const Quaternion worldRot = original->transform_->rotation();
    BeginBuild();
    const int keepPrefab = prefab_depth_;
    prefab_depth_ = 0;  // copies are scene objects, even of a prefab made while another is built
    ObjectRemap remap;
    std::vector<Component*> copies;
    GameObject* copy = nullptr;
    try {
        copy = CloneTree(original, remap, copies);
    } catch (...) {
        prefab_depth_ = keepPrefab;
        // The build has to be closed on failure as well, or build_depth_ would stay raised and
        // later objects would remain inert.
        EndBuild();
        throw;
    }
    prefab_depth_ = keepPrefab;
    SetSceneRecursive(copy, copy->scene_);
    copy->set_name(original->name() + "(Clone)");
    // Runs only once the whole tree is copied, since a component may refer to an object that was
    // cloned after it.
    for (Component* c : copies) Call(c, "RemapReferences", [&] { c->RemapReferences(remap); });
    Transform* t = copy->transform_;
    if (parent && !parent->IsDestroyed() && !parent->gameObject()->asset_) {
        // The copy is still a root here, so its local pose is its world pose. With worldSpace the
        // original's world pose is written and SetParent preserves it; without it the copied local
        // pose is kept relative to the new parent.
        if (worldSpace) {
            t->local_position_ = worldPos;
            t->local_rotation_ = worldRot;
            ++t->pose_version_;
        }
        SetParent(t, parent, worldSpace);
    } else {
        t->local_position_ = worldPos;
        t->local_rotation_ = worldRot;
        ++t->pose_version_;
    }
    // Applied last, in world space, so explicit values override the pose chosen above.
    if (position) t->set_position(*position);
    if (rotation) t->set_rotation(*rotation);
    // Hands back the copy of the component the caller cloned through, looked up in remap.
    if (want && wantCopy) *wantCopy = static_cast<Component*>(remap.Map(const_cast<Component*>(want)));
    EndBuild();
    return copy;
}

// ---- destruction ----

void World::Destroy(Object* obj, float delay) {
    if (!obj || obj->IsDestroyed()) return;
    if (dynamic_cast<Transform*>(obj)) {
        engine_.console().Log(
            LogType::Error,
            "Can't destroy Transform component of '" + obj->name() +
                "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                "instead. Destroying the transform component is not allowed.",
            obj);
        return;
    }
    if (delay > 0) {
        // Keeps the due time and a Ref, so an object destroyed earlier by other means is simply
        // dropped. With a frame time of 10 and a delay of 2 it is due at 12.
        delayed_destroy_.push_back(Delayed{engine_.time().frameTime() + delay, Ref<Object>(obj)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // A repeated request before the flush adds no second entry.
        if (go->destroy_pending_) return;
        go->destroy_pending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroy_pending_) return;
        c->destroy_pending_ = true;
    }
    pending_destroy_.emplace_back(obj);
}

// Destroys at once, choosing by the kind of object. FlushDestroys ends here too, so queued and
// immediate destruction behave alike.
void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Destroy(obj, 0);  // logs the refusal
            return;
        }
        DestroyComponentNow(c);
    } else {
        DestroyLooseNow(obj);
    }
}

// Runs in a fixed order: OnDisable for the tree, OnDestroy for the tree, unlinking, then marking
// and removal from the table. The destroying_ flag makes a nested call for the same object return
// at once and forces RefreshLife to treat it as not live.
void World::DestroyObjectNow(GameObject* go) {
    if (go->IsDestroyed() || go->destroying_) return;
    go->destroying_ = true;
    Transform* parent = go->transform_->parent_;
    RefreshLife(go, parent ? parent->gameObject()->life_active_ : true);  // OnDisable, routines stop

    std::vector<GameObject*> tree;
    go->ForEachInHierarchy(true, [&](GameObject* o) {
        tree.push_back(o);
        return true;
    });
    for (GameObject* o : tree) {
        if (o->IsDestroyed()) continue;
        for (Component* c : Snapshot(o->components_)) {
            // A component that never got Awake gets no OnDestroy either.
            if (c->IsDestroyed() || !c->awakened_ || c == o->transform_) continue;
            c->awakened_ = false;  // OnDestroy once
            Call(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }

    Detach(go->transform_);
    // Collected again because OnDestroy may have added, moved or destroyed children since the
    // first walk.
    tree.clear();
    go->ForEachInHierarchy(true, [&](GameObject* o) {
        tree.push_back(o);
        return true;
    });
    for (GameObject* o : tree) {
        if (o->IsDestroyed()) continue;
        for (auto& c : o->components_) {
            // No OnDisable is sent at this point; the flag is just cleared for components that a
            // message switched on again.
            if (c->enabled_state_) c->enabled_state_ = false;
            RemoveFromLists(c.get());
            DequeueStart(c.get());
            StopRoutines(c.get());
            MarkDestroyed(c.get());
        }
        MarkDestroyed(o);
        const auto slot = static_cast<size_t>(o->slot_);
        if (slot < objects_.size() && objects_[slot].get() == o) {
            // Swap-remove from the table; the memory lives until the end of the frame.
            dead_objects_.push_back(std::move(objects_[slot]));
            // The last object fills the gap and takes over its slot. With 5 objects and slot 1,
            // the one at 4 moves to 1 and the table shrinks to 4. If the removed object is itself
            // last, popping is enough.
            if (slot + 1 != objects_.size()) {
                objects_[slot] = std::move(objects_.back());
                objects_[slot]->slot_ = static_cast<std::int32_t>(slot);
            }
            objects_.pop_back();
            --live_objects_;
        }
    }
}

// Sends OnDisable if needed, then OnDestroy, then moves the component to the dead list. Each
// message may destroy this same component through a nested call, hence the repeated IsDestroyed
// checks.
void World::DestroyComponentNow(Component* c) {
    if (c->IsDestroyed()) return;
    GameObject* go = c->game_object_;
    if (c->enabled_state_) Disable(c);
    StopRoutines(c);
    if (c->awakened_ && !c->IsDestroyed()) {
        c->awakened_ = false;
        Call(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (c->IsDestroyed()) return;
    // Done again after Disable because OnDestroy may have started routines or put the component
    // back in a queue.
    RemoveFromLists(c);
    DequeueStart(c);
    StopRoutines(c);
    MarkDestroyed(c);
    if (!go) return;
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            dead_components_.push_back(std::move(*it));
            comps.erase(it);
            ++go->components_version_;
            break;
        }
    }
}

// Loose objects are not components, so the exception guard is written out here and not taken from
// Call. An object that isn't in loose_ is left alone.
void World::DestroyLooseNow(Object* obj) {
    for (auto it = loose_.begin(); it != loose_.end(); ++it) {
        if (it->get() != obj) continue;
        try {
            obj->OnEngineDestroy();
        } catch (...) {
            engine_.console().LogException(std::current_exception(), obj,
                                           obj->GetType().FullName() + ".OnDestroy");
        }
        MarkDestroyed(obj);
        dead_loose_.push_back(std::move(*it));
        loose_.erase(it);
        return;
    }
}

void World::FlushDestroys() {
    if (!delayed_destroy_.empty()) {
        const double now = engine_.time().frameTime();
        std::vector<Delayed> due;
        // Keeps entries that are still in the future and whose object exists; the rest move to due
        // in the order they were requested. At time 12 an entry due at 12 goes, one due at 12.1
        // stays.
        auto split = std::stable_partition(delayed_destroy_.begin(), delayed_destroy_.end(),
                                           [now](const Delayed& d) { return d.due > now && d.obj; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(delayed_destroy_.end()));
        // Taken out of the member before anything is destroyed, since an OnDestroy may call
        // Destroy with a delay and append to it.
        delayed_destroy_.erase(split, delayed_destroy_.end());
        for (auto& d : due) {
            if (Object* o = d.obj.get()) DestroyImmediate(o);
        }
    }
    // OnDestroy may destroy more; those go in this same flush.
    while (!pending_destroy_.empty()) {
        std::vector<Ref<Object>> batch;
        // Swapping gives new requests a fresh queue, so the batch isn't changed while it is being
        // walked.
        batch.swap(pending_destroy_);
        for (auto& r : batch) {
            if (Object* o = r.get()) DestroyImmediate(o);
        }
    }
}

// The point where destroyed objects are really freed. Call it only when no walk or snapshot in
// this class is on the stack, as those may still hold raw pointers to them.
void World::CollectGarbage() {
    dead_objects_.clear();
    dead_components_.clear();
    dead_loose_.clear();
}

void World::DestroyAll() {
    // Queued requests are dropped because everything goes below anyway.
    pending_destroy_.clear();
    delayed_destroy_.clear();
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    // Prefab templates and any object that sits in no scene.
    while (!objects_.empty()) {
        GameObject* go = objects_.back().get();
        // Climbs to the top of the tree so that the whole hierarchy is destroyed in one go,
        // parents first.
        Transform* top = go->transform_;
        while (top->parent_) top = top->parent_;
        DestroyObjectNow(top->gameObject());
    }
    while (!loose_.empty()) DestroyLooseNow(loose_.back().get());
    CollectGarbage();
}

// ---- frame phases ----

void World::RunStarts() {
    // Goes by index and reads the size each time, because a Start may enable other components and
    // grow the queue; those start in this same pass.
    for (size_t i = 0; i < pending_start_.size(); ++i) {
        Component* c = pending_start_[i];
        if (!c) continue;
        // The entry and its slot are released before the call, so a Start that disables its own
        // component finds nothing to dequeue.
        pending_start_[i] = nullptr;
        c->start_slot_ = -1;
        c->started_ = true;
        Call(c, "Start", [&] { c->Start(); });
        // A Start that disabled the component keeps it out of the lists. As started_ is already
        // true, a later Enable adds it without a second Start.
        if (!c->IsDestroyed() && c->enabled_state_) AddToLists(c);
    }
    pending_start_.clear();
}

void World::RunFixedUpdate() {
    // A component added during the walk gets its first call in the next one. The same holds for
    // the two phases below.
    lists_[kFixed].Walk([this](Component* c) { Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}

void World::RunUpdate() {
    lists_[kUpdate].Walk([this](Component* c) { Call(c, "Update", [c] { c->Update(); }); });
}

void World::RunLateUpdate() {
    lists_[kLate].Walk([this](Component* c) { Call(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

// Sends a message to components on live objects in loaded scenes whose traits carry the callback
// bit. Targets are collected as Refs first, because a handler may destroy later ones; those come
// back null and are skipped. Being awakened is enough, so disabled components are called too.
template <class F>
void World::Broadcast(unsigned callback, const char* what, F&& f) {
    std::vector<Ref<Component>> targets;
    for (GameObject* go : SceneObjects(false)) {
        if (!go->life_active_) continue;
        for (const auto& c : go->components_) {
            if (c->awakened_ && c->traits_ && (c->traits_->callbacks & callback))
                targets.emplace_back(c.get());
        }
    }
    for (auto& r : targets) {
        Component* c = r.get();
        // An earlier handler may have deactivated this object.
        if (!c || !c->game_object_->life_active_) continue;
        Call(c, what, [&] { f(c); });
    }
}

void World::BroadcastApplicationPause(bool paused) {
    Broadcast(kCallbackApplicationPause, "OnApplicationPause",
              [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
    Broadcast(kCallbackApplicationFocus, "OnApplicationFocus",
              [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
    Broadcast(kCallbackApplicationQuit, "OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

// ---- the non-template halves of Object's templates ----

namespace detail {

GameObject* InstantiateObject(const GameObject* original, Transform* parent, bool worldSpace,
                              const Vector3* position, const Quaternion* rotation, const Component* want,
                              Component** wantCopy) {
    Engine* e = EngineOf(original);
    // A missing engine is reported as a logic_error here, apart from the invalid_argument that
    // Instantiate throws for a bad original.
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return e->world().Instantiate(original, parent, worldSpace, position, rotation, want, wantCopy);
}

std::vector<Object*> LooseObjects(Engine* engine) {
    // Without an engine the result is an empty list and not an error.
    return engine ? engine->world().LooseObjects() : std::vector<Object*>{};
}

}  // namespace detail

}  // namespace fox::engine
