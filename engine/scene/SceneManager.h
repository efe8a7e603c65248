/*
 * Gives code without an Engine reference a static way to load, unload and query scenes. The class
 * has no state of its own: its calls pass through system(), which finds the engine at that moment.
 * The event accessors hand out references to events that live inside that engine's SceneSystem.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace fox::engine {

// The current engine's scenes, as game code reaches them (see SceneSystem).
class SceneManager {
public:
    // With the default mode, every scene but the survivors' is unloaded when the load runs; until
    // then the calling code carries on in the old scenes.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static Scene CreateScene(const std::string& name);
    static void MoveGameObjectToScene(GameObject* go, Scene scene);
    // The reference is tied to the engine current at the call, so do not keep it beyond that
    // engine's life.
    static rt::Event<Scene, LoadSceneMode>& sceneLoaded() { return system().sceneLoaded; }
    static rt::Event<Scene>& sceneUnloaded() { return system().sceneUnloaded; }
    static rt::Event<Scene, Scene>& activeSceneChanged() { return system().activeSceneChanged; }
    // The current engine's scenes; throws std::logic_error without an engine.
    static SceneSystem& system();
};

}  // namespace fox::engine
