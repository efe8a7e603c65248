#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "runtime/Event.h"

namespace fox::engine {

class Engine;
class GameObject;
struct SceneData;

// Builds a scene's objects; objects it creates land in that scene and get their Awake and
// OnEnable once it returns.
using SceneBuilder = std::function<void(Scene scene)>;
// Builds a scene from data, as a bundle's scene asset names its builder and carries the data.
using DataSceneBuilder = std::function<void(Scene scene, std::span<const std::uint8_t> data)>;

// The scenes of one engine: the build list (builders registered by name, numbered in order),
// the loaded scenes and their loading. Loads and unloads happen at the start of a frame; an
// asynchronous load reaches 0.9 and then waits for allowSceneActivation, holding up later
// operations as the engine does.
class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);

    // Adds a scene to the build list under its path ("Scenes/Menu" is named "Menu"); answers its
    // build index.
    int Register(std::string path, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(catalog_.size()); }
    // Empty when out of range.
    std::string GetScenePathByBuildIndex(int buildIndex) const;
    // By name or path; -1 when not in the build list.
    int GetBuildIndexByScenePath(std::string_view nameOrPath) const;

    rt::Event<Scene, LoadSceneMode> sceneLoaded;
    rt::Event<Scene> sceneUnloaded;
    rt::Event<Scene, Scene> activeSceneChanged;  // previous, new

    // Loads at the start of the next frame.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and a console error) when the scene is not in the build list.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and a console error) for a scene that is not loaded or is the last loaded one.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    Scene GetActiveScene();
    bool SetActiveScene(Scene scene);
    Scene GetSceneByName(std::string_view nameOrPath) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    Scene GetSceneAt(int index) const;
    int sceneCount() const;
    // An empty loaded scene (an error when a loaded scene has the name already).
    Scene CreateScene(const std::string& name);
    void MoveGameObjectToScene(GameObject* go, Scene scene);

    // The builders of scenes made from data (a bundle's scenes), by name; an empty one removes it.
    void RegisterDataBuilder(std::string name, DataSceneBuilder builder);
    // Null when there is none of the name.
    const DataSceneBuilder* FindDataBuilder(std::string_view name) const;
    // A scene loadable by name or path but outside the build list (its build index is -1), as an
    // open bundle's scenes are; answers the id that removes it. The build list wins a name both hold.
    int AddStreamedScene(std::string path, SceneBuilder builder);
    void RemoveStreamedScene(int id);
    bool HasStreamedScene(std::string_view nameOrPath) const;

    // Frames an asynchronous load spends before it reaches 0.9 (at least 1).
    void set_loadFrames(int frames) { load_frames_ = frames < 1 ? 1 : frames; }

    // Frame start: pending loads and unloads.
    void ProcessPending();
    bool hasPending() const { return !sync_.empty() || !queue_.empty(); }

private:
    struct Entry {
        std::string path;
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        enum Kind { Load, Unload } kind = Load;
        int buildIndex = -1;
        std::optional<Entry> streamed;  // a streamed scene's load (buildIndex -1)
        LoadSceneMode mode = LoadSceneMode::Single;
        int sceneHandle = 0;
        int frames = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    int Resolve(std::string_view nameOrPath) const;
    const Entry* FindStreamed(std::string_view nameOrPath) const;
    void LogMissing(std::string_view name) const;
    void LogMissing(int buildIndex) const;
    void Activate(const Request& request);
    void Unload(int handle);
    void CompleteOp(AsyncOperation& op);
    int loadedNonSurvivorCount() const;

    Engine& engine_;
    std::vector<Entry> catalog_;
    std::map<int, Entry> streamed_;
    int next_streamed_ = 1;
    std::map<std::string, DataSceneBuilder, std::less<>> data_builders_;
    std::vector<Request> sync_;
    std::deque<Request> queue_;
    int load_frames_ = 1;
};

}  // namespace fox::engine
