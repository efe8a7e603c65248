#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/di/ContainerException.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/InvalidCastException.h"
#include "core/di/providers/ProviderSupport.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace fox::core::detail {

inline std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Where the singleton providers look for a stored template of T.
template <class T>
std::string SingletonResourcePath() {
    return "Singleton/" + rt::TypeOf<T>().Name();
}

// A new copy of a loaded asset: a prefab root becomes a scene object tree, a data asset a new
// data asset.
inline engine::Object* CopyAsset(engine::Object* asset) {
    if (auto* go = dynamic_cast<engine::GameObject*>(asset)) return engine::Object::Instantiate(go);
    if (auto* c = dynamic_cast<engine::Component*>(asset)) return engine::Object::Instantiate(c);
    return engine::Object::Instantiate<engine::Object>(asset);
}

// A copy that has to be a scene object; another kind is a type mismatch.
inline engine::GameObject* RequireGameObject(engine::Object* copy) {
    if (auto* go = dynamic_cast<engine::GameObject*>(copy)) return go;
    if (auto* c = dynamic_cast<engine::Component*>(copy)) return c->gameObject();
    throw InvalidCastException(copy ? copy->GetType().FullName() : std::string("null"),
                               rt::TypeOf<engine::GameObject>().FullName());
}

}  // namespace fox::core::detail
