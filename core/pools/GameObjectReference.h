#pragma once

#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "runtime/Json.h"

namespace fox::core {

// A data asset naming one scene-object template by its resource path ("Prefab").
class GameObjectReference final : public engine::ScriptableObject {
    FOX_CLASS(GameObjectReference, "FG.Core.Settings.GameObjectReference", engine::ScriptableObject)
public:
    std::string Prefab;

    void ReadJson(const nlohmann::json& data) override { Prefab = data.value("Prefab", std::string()); }
    engine::GameObject* GetGameObject() const { return engine::Resources::Load<engine::GameObject>(Prefab); }
};

}  // namespace fox::core
