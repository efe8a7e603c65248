#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::core {

// Marks of scene objects, found by type.
class SelfPartData final : public engine::MonoBehaviour {
    FOX_CLASS(SelfPartData, "SelfPartData", engine::MonoBehaviour)
};

class TeamMonoData final : public engine::MonoBehaviour {
    FOX_CLASS(TeamMonoData, "TeamMonoData", engine::MonoBehaviour)
};

class ItemSocket final : public engine::MonoBehaviour {
    FOX_CLASS(ItemSocket, "ItemSocket", engine::MonoBehaviour)
};

// Puts a copy of its template under itself when it is created, at the template's local pose. Without
// a template the creation fails as the engine's instantiation does.
class PrefabSpawner final : public engine::MonoBehaviour {
    FOX_CLASS(PrefabSpawner, "PrefabSpawner", engine::MonoBehaviour)
public:
    engine::Ref<engine::GameObject> Prefab;

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Prefab); }
};

}  // namespace fox::core
