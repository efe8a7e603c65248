#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/InteractableSignals.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "runtime/Event.h"

namespace fox::engine {
class Material;
class Renderer;
}  // namespace fox::engine

namespace fox::battle {

// An object of the map that reacts to a unit's touch (its trigger or its collision).
class InteractableObjectView final : public core::View, public engine::IPhysicsMessages {
    FOX_CLASS(InteractableObjectView, "GamePlay.Interactables.InteractableObjectView", core::View)
public:
    void SetState(bool activated);
    std::uint8_t Id() const { return _Id; }
    const std::string& Name() const { return _Name; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    ObjTypes ObjType = ObjTypes::ShootRangeButton;
    std::shared_ptr<engine::Material> _Activated;
    std::shared_ptr<engine::Material> _Deactivated;
    std::uint8_t _Id = 0;
    std::string _Name;
    engine::Ref<engine::Renderer> _MeshRenderer;
    rt::Event<engine::GameObject*, ObjTypes, std::uint8_t> OnEnter;
};

// The map's interactable objects, every one below it, inactive ones included.
class InteractableSettings final : public engine::MonoBehaviour {
    FOX_CLASS(InteractableSettings, "GamePlay.Interactables.InteractableSettings", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;
    void CollectObjects();

    std::vector<engine::Ref<InteractableObjectView>> InteractableObjects;
};

}  // namespace fox::battle
