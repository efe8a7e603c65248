#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace fox::engine {

// A data asset: a registered class (FOX_CLASS, default-constructible) whose fields come from a
// JSON file under the resources root. A file may name its class in a "$type" member (full or
// short registered name); the other members are the fields, read by ReadJson. Owned by the
// engine like every loose object; Destroy ends it.
class ScriptableObject : public Object {
    FOX_CLASS(ScriptableObject, "Engine.ScriptableObject", Object)
public:
    ScriptableObject() = default;
    ScriptableObject(const ScriptableObject& other) : Object(other), source_(other.source_) {}

    // A new empty instance owned by the current engine (Awake and OnEnable run at once).
    template <class T>
    static T* CreateInstance() {
        auto obj = std::make_shared<T>();
        obj->clone_ = &CloneAs<T>;
        return static_cast<T*>(Adopt(std::move(obj)));
    }
    // By run-time type; null when the type is no data asset class or has no factory.
    static ScriptableObject* CreateInstance(const rt::Type& type);

    // Reads the fields from the file's JSON object; a throw marks the file as unreadable.
    virtual void ReadJson(const nlohmann::json& data);
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A data asset of the class the JSON text names in "$type", else of `fallback` when that is a
    // data asset class, owned by `engine`. Null with `error` saying why (naming the text `where`) when
    // the text cannot be read; null with `error` empty when it names no class and there is no fallback.
    static ScriptableObject* FromJson(std::string_view text, std::string name, const rt::Type* fallback,
                                      std::string_view where, Engine& engine, std::string& error);
    // For the resource store: takes ownership, then Awake and OnEnable.
    static ScriptableObject* Adopt(std::shared_ptr<ScriptableObject> obj, Engine* engine = nullptr);
    void set_source(std::shared_ptr<const nlohmann::json> source) { source_ = std::move(source); }

protected:
    std::shared_ptr<Object> CloneLoose() const override;
    void OnEngineDestroy() override;

private:
    template <class T>
    static std::shared_ptr<ScriptableObject> CloneAs(const ScriptableObject& o) {
        if constexpr (std::is_copy_constructible_v<T>) {
            auto copy = std::make_shared<T>(static_cast<const T&>(o));
            copy->clone_ = &CloneAs<T>;
            return copy;
        } else {
            return nullptr;
        }
    }
    // How to copy this object for Instantiate: its class's copy constructor when the class was
    // known at creation, else a fresh instance that reads the same file again.
    std::shared_ptr<ScriptableObject> (*clone_)(const ScriptableObject&) = nullptr;
    std::shared_ptr<const nlohmann::json> source_;
};

}  // namespace fox::engine
