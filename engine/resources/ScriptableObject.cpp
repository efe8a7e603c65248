/*
 * Creates, reads and copies data assets. New instances end in Adopt, which gives them to the
 * engine's world and then runs Awake and OnEnable, so fields read from JSON are in place before
 * Awake. An asset keeps its parsed JSON, from which a copy can be filled again.
 */
#include "engine/resources/ScriptableObject.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::engine {

namespace {
// A given engine wins over the current one; with neither it throws.
Engine& RequireEngine(Engine* engine) {
    Engine* e = engine ? engine : Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return *e;
}
}  // namespace

void ScriptableObject::ReadJson(const nlohmann::json& /*data*/) {}

ScriptableObject* ScriptableObject::CreateInstance(const rt::Type& type) {
    if (!rt::TypeOf<ScriptableObject>().IsAssignableFrom(type)) return nullptr;
    // clone_ stays unset on this path, so a later copy goes through the factory in CloneLoose.
    auto so = std::dynamic_pointer_cast<ScriptableObject>(type.CreateInstance());
    if (!so) return nullptr;
    return Adopt(std::move(so));
}

ScriptableObject* ScriptableObject::Adopt(std::shared_ptr<ScriptableObject> obj, Engine* engine) {
    if (!obj) return nullptr;
    Engine& e = RequireEngine(engine);
    auto* so = static_cast<ScriptableObject*>(e.world().AdoptLoose(std::move(obj)));
    try {
        so->Awake();
        // Awake may destroy the object, and OnEnable must not follow then. If either throws, the
        // error is logged and the object is still returned.
        if (!so->IsDestroyed()) so->OnEnable();
    } catch (...) {
        e.console().LogException(std::current_exception(), so, so->GetType().FullName() + ".Awake");
    }
    return so;
}

ScriptableObject* ScriptableObject::FromJson(std::string_view text, std::string name,
                                             const rt::Type* fallback, std::string_view where, Engine& engine,
                                             std::string& error) {
    error.clear();
    // With exceptions turned off, malformed text comes back as a discarded value.
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        error = std::string(where) + " is not valid JSON";
        return nullptr;
    }
    const rt::Type& so = rt::TypeOf<ScriptableObject>();
    const rt::Type* assetType = nullptr;
    if (data.is_object() && data.contains("$type")) {
        const auto& typeName = data["$type"];
        assetType = typeName.is_string() ? rt::Type::Find(typeName.get<std::string>()) : nullptr;
        // An unsuitable "$type" is an error even when a fallback exists.
        if (!assetType || !so.IsAssignableFrom(*assetType) || !assetType->HasFactory()) {
            error = std::string(where) + " names no data asset type: " + typeName.dump();
            return nullptr;
        }
        // Leaves only fields for ReadJson. `typeName` refers into `data`, so this must follow its
        // last use.
        data.erase("$type");
    } else if (fallback && so.IsAssignableFrom(*fallback) && fallback->HasFactory()) {
        assetType = fallback;
    } else {
        // `error` stays empty here, which tells the caller this is plain JSON.
        return nullptr;
    }
    auto obj = std::dynamic_pointer_cast<ScriptableObject>(assetType->CreateInstance());
    if (!obj) return nullptr;
    obj->set_name(std::move(name));
    obj->set_resource_path(std::string(where));
    try {
        obj->ReadJson(data);
    } catch (const std::exception& e) {
        error = "cannot read " + std::string(where) + ": " + e.what();
        return nullptr;
    }
    obj->set_source(std::make_shared<const nlohmann::json>(std::move(data)));
    return Adopt(std::move(obj), &engine);
}

// Without clone_, the copy starts from the loaded JSON, so field changes made since loading are
// not carried over.
std::shared_ptr<Object> ScriptableObject::CloneLoose() const {
    if (clone_) return clone_(*this);
    auto copy = std::dynamic_pointer_cast<ScriptableObject>(GetType().CreateInstance());
    if (!copy) return nullptr;
    if (source_) {
        copy->source_ = source_;
        copy->ReadJson(*source_);
    }
    return copy;
}

void ScriptableObject::OnEngineDestroy() {
    OnDisable();
    OnDestroy();
}

namespace detail {

// A null or destroyed original throws, whereas a copy that fails is logged and gives null.
Object* InstantiateAsset(const Object* original) {
    if (!original || original->IsDestroyed())
        throw std::invalid_argument("The Object you want to instantiate is null.");
    Engine& e = RequireEngine(original->engine());
    std::shared_ptr<Object> copy;
    try {
        copy = original->CloneLoose();
    } catch (...) {
        e.console().LogException(std::current_exception(), original, "Instantiate");
        return nullptr;
    }
    if (!copy) {
        e.console().Log(LogType::Error,
                        "Instantiate: " + original->GetType().FullName() + " cannot be copied", original);
        return nullptr;
    }
    // Named before adoption so that Awake already sees it: "Sword" becomes "Sword(Clone)".
    copy->set_name(original->name() + "(Clone)");
    if (auto so = std::dynamic_pointer_cast<ScriptableObject>(copy))
        return ScriptableObject::Adopt(std::move(so), &e);
    return e.world().AdoptLoose(std::move(copy));
}

}  // namespace detail

}  // namespace fox::engine

FOX_TYPE(fox::engine::ScriptableObject)
