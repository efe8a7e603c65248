/*
 * Reads a scene's state by looking its handle up in the engine's world on each call, so a Scene
 * value never holds a pointer into scene storage. A failed lookup gives a neutral answer instead
 * of an error: false, an empty string, -1, 0 or an empty list.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneData.h"

namespace fox::engine {

namespace {
// name() and path() return references, so their fallback must outlive the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

SceneData* Scene::data() const {
    return engine_ && handle_ ? engine_->world().FindScene(handle_) : nullptr;
}

bool Scene::IsValid() const {
    return isLoaded();
}

bool Scene::isLoaded() const {
    SceneData* d = data();
    return d && d->isLoaded;
}

const std::string& Scene::name() const {
    SceneData* d = data();
    return d ? d->name : Empty();
}

const std::string& Scene::path() const {
    SceneData* d = data();
    return d ? d->path : Empty();
}

int Scene::buildIndex() const {
    SceneData* d = data();
    return d ? d->buildIndex : -1;
}

int Scene::rootCount() const {
    SceneData* d = data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* d = data();
    return d ? d->roots : std::vector<GameObject*>{};
}

}  // namespace fox::engine
