#pragma once

#include <string>

#include "core/pools/GameObjectReference.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::core {

// A data asset pointing at the scene-object template to instantiate, by its resource path
// ("Reference"). Paths that leave the resource root load nothing.
class SceneObjectReference final : public engine::ScriptableObject {
    FOX_CLASS(SceneObjectReference, "FG.Core.Settings.SceneObjectReference", engine::ScriptableObject)
public:
    std::string Reference;

    void ReadJson(const nlohmann::json& data) override { Reference = data.value("Reference", std::string()); }
    // The object to instantiate; null when the path holds none.
    engine::GameObject* _Reference() const { return engine::Resources::Load<engine::GameObject>(Reference); }
};

// The template either kind of reference asset names; null for any other object or a missing template.
inline engine::GameObject* TemplateOfReference(engine::Object* loaded) {
    if (auto* reference = dynamic_cast<GameObjectReference*>(loaded)) return reference->GetGameObject();
    if (auto* reference = dynamic_cast<SceneObjectReference*>(loaded)) return reference->_Reference();
    return nullptr;
}

}  // namespace fox::core
