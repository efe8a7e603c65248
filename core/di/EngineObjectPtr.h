#pragma once

#include <memory>
#include <type_traits>

#include "core/di/DependencyFieldTraits.h"
#include "core/di/ObjectPtr.h"
#include "engine/core/Ref.h"

namespace fox::core {

// Engine objects belong to their scene (or engine), not to the container: what the container hands
// out for one is a pointer that shares only the object's liveness anchor, never the object. Keep
// such an object across frames in an engine::Ref (a Ref dependency field does that), which reads as
// null once the engine destroys it.
template <class T>
std::shared_ptr<T> ShareEngineObject(T* obj) {
    if (!obj) return nullptr;
    const engine::Object* o;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        o = obj;
    } else {
        o = dynamic_cast<const engine::Object*>(obj);
    }
    if (!o || o->IsDestroyed()) return nullptr;
    return std::shared_ptr<T>(o->anchor(), obj);
}

template <class T>
std::shared_ptr<T> ShareEngineObject(const engine::Ref<T>& ref) {
    return ShareEngineObject(ref.get());
}

// An injected field that holds an engine object by handle.
template <class T>
struct DependencyFieldTraits<engine::Ref<T>> {
    static const rt::Type& FieldType() { return rt::TypeOf<T>(); }
    static void Assign(engine::Ref<T>& field, const ObjectPtr& value) {
        field = engine::Ref<T>(ObjectCast<T>(value).get());
    }
};

}  // namespace fox::core
