/*
 * Passes static calls on to the store of whichever engine is current at that moment. Nothing is
 * kept here, so another current engine means another root and cache.
 */
#include "engine/resources/Resources.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace fox::engine {

namespace {
// Throws when no engine is current.
ResourceStore& Store() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return e->resources();
}
}  // namespace

Object* Resources::Load(std::string_view path, const rt::Type& type) {
    return Store().Load(path, type);
}
Object* Resources::Load(std::string_view path) {
    // Object fits prefab roots, data assets and text assets alike.
    return Store().Load(path, rt::TypeOf<Object>());
}
std::vector<Object*> Resources::LoadAll(std::string_view folder, const rt::Type& type) {
    return Store().LoadAll(folder, type);
}
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const rt::Type& type) {
    return Store().LoadAsync(path, type);
}
void Resources::UnloadAsset(Object* asset) {
    Store().UnloadAsset(asset);
}

}  // namespace fox::engine
