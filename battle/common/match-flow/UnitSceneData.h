#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"
#include "shared-logic/data/IViewData.h"

namespace fox::battle {

// A unit's view record: its root object in the scene, which spawning places.
class UnitSceneData final : public rt::Object, public shared::protocol::IViewData {
    FOX_CLASS(UnitSceneData, "Gameplay.Construction.UnitSceneData", rt::Object, shared::protocol::IViewData)
public:
    explicit UnitSceneData(engine::GameObject* root) : Root(root) {}
    engine::Ref<engine::GameObject> Root;
};

}  // namespace fox::battle
