/*
 * Forwards static scene calls to the SceneSystem of whichever engine is current, passing arguments
 * and results through unchanged. Checks on names, indices and scenes happen in SceneSystem; the
 * one failure raised here is a missing engine.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace fox::engine {

// The engine is looked up anew on each call and not cached, so a change of current engine takes
// effect with the next call.
SceneSystem& SceneManager::system() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return e->scenes();
}

// Returns before the scene exists: the request waits until SceneSystem::ProcessPending runs.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    system().LoadScene(name, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    system().LoadScene(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return system().LoadSceneAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return system().LoadSceneAsync(buildIndex, mode);
}
// The result is null when the unload is refused, so test it before use.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return system().UnloadSceneAsync(scene);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return system().UnloadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return system().UnloadSceneAsync(buildIndex);
}
Scene SceneManager::GetActiveScene() {
    return system().GetActiveScene();
}
// True also when the scene was active already; false when it is not loaded or is the survivors'
// scene.
bool SceneManager::SetActiveScene(Scene scene) {
    return system().SetActiveScene(scene);
}
Scene SceneManager::GetSceneByName(std::string_view name) {
    return system().GetSceneByName(name);
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return system().GetSceneByBuildIndex(buildIndex);
}
Scene SceneManager::GetSceneAt(int index) {
    return system().GetSceneAt(index);
}
int SceneManager::sceneCount() {
    return system().sceneCount();
}
int SceneManager::sceneCountInBuildSettings() {
    return system().sceneCountInBuildSettings();
}
Scene SceneManager::CreateScene(const std::string& name) {
    return system().CreateScene(name);
}
void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    system().MoveGameObjectToScene(go, scene);
}

}  // namespace fox::engine
