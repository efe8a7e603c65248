/*
 * Turns load and unload calls into Request records and carries them out later, in ProcessPending.
 * Plain loads gather in sync_ and run as one batch; asynchronous loads and unloads wait in queue_,
 * whose head holds back the rest. A load is resolved when requested, to a build index or to a copy
 * of a streamed entry. Activate then creates the scene, runs its builder and raises the events,
 * while Unload removes one scene and picks a new active one if needed.
 */
#include "engine/scene/SceneSystem.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneData.h"

namespace fox::engine {

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {}

namespace {

// Only the part after the last slash counts, so "A/B/C" gives "C"; a path without a slash is its
// own name.
std::string SceneName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Entries are only ever appended to catalog_, so a build index stays valid once given out; the
// first scene gets 0.
int SceneSystem::Register(std::string path, SceneBuilder builder) {
    std::string name = SceneName(path);
    catalog_.push_back(Entry{std::move(path), std::move(name), std::move(builder)});
    return static_cast<int>(catalog_.size()) - 1;
}

void SceneSystem::RegisterDataBuilder(std::string name, DataSceneBuilder builder) {
    if (builder) {
        // Registering a name again replaces its earlier builder.
        data_builders_[std::move(name)] = std::move(builder);
    } else {
        data_builders_.erase(name);
    }
}

// The map's std::less<> lets find take the string_view without building a string. The pointer
// leads into the map and is good until that name is erased.
const DataSceneBuilder* SceneSystem::FindDataBuilder(std::string_view name) const {
    const auto it = data_builders_.find(name);
    return it == data_builders_.end() ? nullptr : &it->second;
}

int SceneSystem::AddStreamedScene(std::string path, SceneBuilder builder) {
    std::string name = SceneName(path);
    // The counter only grows, so the id of a removed scene is not given to a later one.
    const int id = next_streamed_++;
    streamed_.emplace(id, Entry{std::move(path), std::move(name), std::move(builder)});
    return id;
}

// An unknown id erases nothing. Requests already waiting still run, as they hold their own copy of
// the entry.
void SceneSystem::RemoveStreamedScene(int id) {
    streamed_.erase(id);
}

bool SceneSystem::HasStreamedScene(std::string_view nameOrPath) const {
    return FindStreamed(nameOrPath) != nullptr;
}

// The map is walked in id order, so of two streamed scenes sharing a name or path the one added
// first wins.
const SceneSystem::Entry* SceneSystem::FindStreamed(std::string_view nameOrPath) const {
    for (const auto& [id, entry] : streamed_) {
        if (entry.path == nameOrPath || entry.name == nameOrPath) return &entry;
    }
    return nullptr;
}

std::string SceneSystem::GetScenePathByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(catalog_.size())) return {};
    return catalog_[static_cast<size_t>(buildIndex)].path;
}

int SceneSystem::GetBuildIndexByScenePath(std::string_view nameOrPath) const {
    return Resolve(nameOrPath);
}

// The first match in build order wins, with path and name tested together at each entry: an
// earlier scene's name beats a later scene's identical path.
int SceneSystem::Resolve(std::string_view nameOrPath) const {
    for (size_t i = 0; i < catalog_.size(); ++i) {
        if (catalog_[i].path == nameOrPath || catalog_[i].name == nameOrPath) return static_cast<int>(i);
    }
    return -1;
}

void SceneSystem::LogMissing(std::string_view name) const {
    engine_.console().Log(LogType::Error,
                          "Scene '" + std::string(name) +
                              "' couldn't be loaded because it has not been added to the build "
                              "settings or the AssetBundle has not been loaded.");
}

void SceneSystem::LogMissing(int buildIndex) const {
    engine_.console().Log(LogType::Error,
                          "Cannot load scene: Invalid scene name (empty string) and invalid build index " +
                              std::to_string(buildIndex));
}

// The name is looked up now, not when the load runs, so a scene registered after this call does
// not help it.
void SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = Resolve(name);
    if (index >= 0) return LoadScene(index, mode);
    const Entry* streamed = FindStreamed(name);
    if (!streamed) return LogMissing(name);
    Request r;
    // A copy, because RemoveStreamedScene may erase the original before the request runs.
    r.streamed = *streamed;
    r.mode = mode;
    sync_.push_back(std::move(r));
}

void SceneSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(catalog_.size())) {
        LogMissing(buildIndex);
        return;
    }
    Request r;
    r.buildIndex = buildIndex;
    r.mode = mode;
    sync_.push_back(std::move(r));
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = Resolve(name);
    if (index >= 0) return LoadSceneAsync(index, mode);
    const Entry* streamed = FindStreamed(name);
    if (!streamed) {
        LogMissing(name);
        return nullptr;
    }
    Request r;
    r.streamed = *streamed;
    r.mode = mode;
    r.op = std::make_shared<AsyncOperation>();
    // Keeps a reference for the caller, since the request and its op are moved into the queue
    // next.
    auto op = r.op;
    queue_.push_back(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(catalog_.size())) {
        LogMissing(buildIndex);
        return nullptr;
    }
    Request r;
    r.buildIndex = buildIndex;
    r.mode = mode;
    r.op = std::make_shared<AsyncOperation>();
    auto op = r.op;
    queue_.push_back(std::move(r));
    return op;
}

// Leaves out the survivors' scene, so it neither shows in sceneCount nor counts as the scene that
// has to remain.
int SceneSystem::loadedNonSurvivorCount() const {
    int n = 0;
    for (const auto& s : engine_.world().scenes()) n += (s->isLoaded && !s->dontDestroyOnLoad) ? 1 : 0;
    return n;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(Scene scene) {
    SceneData* d = scene.data();
    if (!d || !d->isLoaded || d->unloading || d->dontDestroyOnLoad) {
        engine_.console().Log(LogType::Error, "Scene to unload is invalid");
        return nullptr;
    }
    if (loadedNonSurvivorCount() <= 1) {
        engine_.console().Log(LogType::Error,
                              "Unloading the last loaded scene " + d->path +
                                  "(build index: " + std::to_string(d->buildIndex) +
                                  "), is not supported. Please use SceneManager.LoadScene() to "
                                  "switch to another scene.");
        return nullptr;
    }
    // Set at once although the unload runs later, so a second request for the same scene fails the
    // check above. The request carries only the handle, and Unload looks the scene up again when
    // its turn comes.
    d->unloading = true;
    Request r;
    r.kind = Request::Unload;
    r.sceneHandle = d->handle;
    r.op = std::make_shared<AsyncOperation>();
    auto op = r.op;
    queue_.push_back(std::move(r));
    return op;
}

// When nothing matches, the lookup gives a default Scene whose data() is null, and the overload
// above logs the error.
std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

Scene SceneSystem::GetActiveScene() {
    SceneData* d = engine_.world().activeScene();
    return d ? Scene(&engine_, d->handle) : Scene();
}

bool SceneSystem::SetActiveScene(Scene scene) {
    SceneData* d = scene.data();
    if (!d || !d->isLoaded || d->dontDestroyOnLoad) return false;
    // Read before the world's active scene changes, as the event needs the old one.
    Scene previous = GetActiveScene();
    // Already active counts as success but raises no event.
    if (previous == scene) return true;
    engine_.world().set_activeScene(d);
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene SceneSystem::GetSceneByName(std::string_view nameOrPath) const {
    for (const auto& s : engine_.world().scenes()) {
        if (s->isLoaded && !s->dontDestroyOnLoad && (s->name == nameOrPath || s->path == nameOrPath))
            return Scene(&engine_, s->handle);
    }
    return Scene();
}

Scene SceneSystem::GetSceneByBuildIndex(int buildIndex) const {
    // Scenes outside the build list carry build index -1, so without this check a negative index
    // could match one of them.
    if (buildIndex < 0) return Scene();
    for (const auto& s : engine_.world().scenes()) {
        if (s->isLoaded && !s->dontDestroyOnLoad && s->buildIndex == buildIndex)
            return Scene(&engine_, s->handle);
    }
    return Scene();
}

// Counts the same scenes as sceneCount, so valid indices run from 0 to sceneCount() - 1. With the
// survivors' scene, A and B in the world in that order, index 1 gives B, because the survivors'
// scene is skipped before i advances.
Scene SceneSystem::GetSceneAt(int index) const {
    int i = 0;
    for (const auto& s : engine_.world().scenes()) {
        if (!s->isLoaded || s->dontDestroyOnLoad) continue;
        if (i++ == index) return Scene(&engine_, s->handle);
    }
    return Scene();
}

int SceneSystem::sceneCount() const {
    return loadedNonSurvivorCount();
}

Scene SceneSystem::CreateScene(const std::string& name) {
    if (GetSceneByName(name).IsValid()) {
        engine_.console().Log(LogType::Error, "A scene named '" + name + "' already exists");
        return Scene();
    }
    // The name doubles as the path, and -1 marks the scene as outside the build list.
    SceneData* d = engine_.world().CreateScene(name, name, -1);
    // Becomes active only when no scene is, and without raising activeSceneChanged.
    if (!engine_.world().activeScene()) engine_.world().set_activeScene(d);
    return Scene(&engine_, d->handle);
}

void SceneSystem::MoveGameObjectToScene(GameObject* go, Scene scene) {
    SceneData* d = scene.data();
    if (!go || !d || !d->isLoaded) return;
    engine_.world().MoveToScene(go, d);
}

// Listeners see a fixed order: sceneUnloaded for each old scene (Single mode only), then the
// builder and the new objects' Awake and OnEnable, then activeSceneChanged if the active scene
// changes, and last sceneLoaded.
void SceneSystem::Activate(const Request& request) {
    World& world = engine_.world();
    const int buildIndex = request.streamed ? -1 : request.buildIndex;
    const LoadSceneMode mode = request.mode;
    // A streamed request has index -1 and must not reach catalog_; its entry comes from the
    // request itself.
    const Entry& entry = request.streamed ? *request.streamed : catalog_[static_cast<size_t>(buildIndex)];
    // Taken before the unloads below, so activeSceneChanged can still name the scene that was
    // active.
    Scene previousActive = GetActiveScene();
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene> gone;
        std::vector<SceneData*> old;  // every scene but the survivors'

        // The scenes are gathered first, so the walk over the world's list is over before
        // UnloadScene is called.
        for (const auto& s : world.scenes()) {
            if (!s->dontDestroyOnLoad) old.push_back(s.get());
        }
        for (SceneData* s : old) {
            gone.emplace_back(&engine_, s->handle);
            world.UnloadScene(s);  // kept retired: listeners still read its name
        }
        // Raised only after the last unload, so no listener runs while some old scenes are still
        // waiting to go.
        for (const Scene& s : gone) sceneUnloaded.Invoke(s);
    }
    SceneData* d = world.CreateScene(entry.name, entry.path, buildIndex);
    Scene scene(&engine_, d->handle);
    // A load in another mode takes over only when no scene is active.
    const bool becomesActive = mode == LoadSceneMode::Single || !world.activeScene();
    if (becomesActive) world.set_activeScene(d);
    // Remembered and put back after EndBuild, so the setting that held before this load is
    // restored.
    SceneData* keepBuild = world.buildScene();
    world.set_buildScene(d);
    world.BeginBuild();
    try {
        // A builder that throws is logged and the load goes on: EndBuild must still pair with
        // BeginBuild, and the events are still raised.
        if (entry.builder) entry.builder(scene);
    } catch (...) {
        engine_.console().LogException(std::current_exception(), nullptr, "scene builder " + entry.path);
    }
    world.EndBuild();  // Awake and OnEnable of the new objects
    world.set_buildScene(keepBuild);
    if (mode == LoadSceneMode::Single) engine_.time().MarkLevelLoaded();
    if (becomesActive) activeSceneChanged.Invoke(previousActive, scene);
    sceneLoaded.Invoke(scene, mode);
}

void SceneSystem::Unload(int handle) {
    World& world = engine_.world();
    SceneData* d = world.FindScene(handle);
    // With no such scene there is nothing to unload and no event; ProcessPending completes the
    // operation all the same.
    if (!d) return;
    Scene scene(&engine_, handle);
    // Asked before UnloadScene, which may alter the active scene.
    const bool wasActive = world.activeScene() == d;
    world.UnloadScene(d);
    // The first loaded scene in the world's order takes over, the survivors' scene excepted. This
    // comes before sceneUnloaded, whose listeners therefore already find the new active scene.
    if (wasActive) {
        for (const auto& s : world.scenes()) {
            if (s->isLoaded && !s->dontDestroyOnLoad) {
                world.set_activeScene(s.get());
                activeSceneChanged.Invoke(scene, Scene(&engine_, s->handle));
                break;
            }
        }
    }
    sceneUnloaded.Invoke(scene);
}

// Catches what completion handlers throw, so that one of them cannot stop the rest of the queue.
void SceneSystem::CompleteOp(AsyncOperation& op) {
    try {
        op.Complete();
    } catch (...) {
        engine_.console().LogException(std::current_exception(), nullptr, "AsyncOperation.completed");
    }
}

void SceneSystem::ProcessPending() {
    // Catches exceptions that escape a request, for example from event listeners, so the next
    // request still runs and the operation is still completed.
    auto guarded = [this](auto&& f) {
        try {
            f();
        } catch (...) {
            engine_.console().LogException(std::current_exception(), nullptr, "SceneManager");
        }
    };
    if (!sync_.empty()) {
        std::vector<Request> now;
        // Swapped out before running: a builder or listener that calls LoadScene adds to the now
        // empty sync_, which waits for the next call and leaves this loop undisturbed.
        now.swap(sync_);
        for (const Request& r : now) guarded([&] { Activate(r); });
    }
    // One step of the queue's head per frame, as loads run one after another.
    while (!queue_.empty()) {
        Request& head = queue_.front();
        if (head.kind == Request::Unload) {
            // Taken off the queue before it runs, because head refers into the queue and dies with
            // pop_front; r keeps the handle and op.
            Request r = std::move(head);
            queue_.pop_front();
            guarded([&] { Unload(r.sceneHandle); });
            CompleteOp(*r.op);
            // Unloads use up no frame, so several in a row, and the step of a load behind them,
            // can happen in one call.
            continue;
        }
        if (head.op->progress() < 0.9f) {
            ++head.frames;
            // With load_frames_ at 3, successive calls give 0.3, 0.6 and 0.9, and the third goes
            // straight on to the activation check. The last step assigns 0.9f itself, so rounding
            // cannot leave progress just below the limit tested here.
            head.op->SetProgress(head.frames >= load_frames_ ? 0.9f
                                                             : 0.9f * static_cast<float>(head.frames) /
                                                                   static_cast<float>(load_frames_));
            if (head.op->progress() < 0.9f) break;
        }
        // The load stays at the head with its progress unchanged, and is asked again on the next
        // call.
        if (!head.op->allowSceneActivation()) break;
        Request r = std::move(head);
        queue_.pop_front();
        guarded([&] { Activate(r); });
        CompleteOp(*r.op);
        break;  // at most one activation per frame
    }
}

}  // namespace fox::engine
