/*
 * Clears an object's handles when it goes away and passes destruction requests on to its engine's
 * world. Handles of one object share a single anchor, made on first demand, so clearing its
 * pointer nulls them together. Requests for null, destroyed or engineless objects do nothing.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/HandleGeneration.h"
#include "engine/log/Debug.h"

namespace fox::engine {

Object::~Object() {
    // An anchor cleared earlier is skipped, so the generation does not move again for it.
    if (anchor_ && anchor_->object) {
        anchor_->object = nullptr;
        detail::HandlesCleared();
    }
}

std::string Object::ToString() const {
    return name() + " (" + GetType().FullName() + ")";
}

std::shared_ptr<const ObjectAnchor> Object::anchor() const {
    if (!anchor_) {
        anchor_ = std::make_shared<ObjectAnchor>();
        // A handle taken after destruction reads null from the start.
        anchor_->object = destroyed_ ? nullptr : const_cast<Object*>(this);
    }
    return anchor_;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || obj->destroyed_ || !obj->engine_) return;
    obj->engine_->world().Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed_ || !obj->engine_) return;
    obj->engine_->world().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->destroyed_ || !obj->engine_) return;
    obj->engine_->world().DontDestroyOnLoad(obj);
}

namespace detail {
Engine* EngineOf(const Object* original) {
    if (original && original->engine()) return original->engine();
    return Engine::Current();
}
}  // namespace detail

}  // namespace fox::engine

FOX_TYPE(fox::engine::Object)
