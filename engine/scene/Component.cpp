/*
 * Answers for the component's game object: transform, name and tag are the object's own. Without
 * an object, reads give null, an empty name or "Untagged", and writes are dropped.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"

namespace fox::engine {

namespace {
// Static because name() returns a reference that must outlive the call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

Transform* Component::transform() const {
    return game_object_ ? game_object_->transform() : nullptr;
}

const std::string& Component::name() const {
    return game_object_ ? game_object_->name() : EmptyName();
}

void Component::set_name(std::string name) {
    if (game_object_) game_object_->set_name(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return game_object_ ? game_object_->tag() : untagged;
}

void Component::set_tag(std::string tag) {
    if (game_object_) game_object_->set_tag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const {
    return game_object_ && game_object_->CompareTag(tag);
}

// Null when the component has no traits or they offer no clone function.
std::unique_ptr<Component> Component::CloneComponent() const {
    return traits_ && traits_->clone ? traits_->clone(*this) : nullptr;
}

void Component::EnabledChanged() {
    // Without both an engine and an object there is no world to notify.
    if (engine() && game_object_) engine()->world().EnabledChanged(this);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Component)
