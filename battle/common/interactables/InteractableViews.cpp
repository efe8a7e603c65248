/*
 * Reports touches on map objects and offers the set of them through the game container. A view
 * turns a trigger or a collision into OnEnter with the touching object and its own type and id;
 * InteractableSettings gathers the views below it and stays registered from Awake to OnDestroy.
 */
#include "battle/common/interactables/InteractableViews.h"

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace fox::battle {

void InteractableObjectView::SetState(bool activated) {
    if (auto* renderer = _MeshRenderer.get())
        renderer->set_sharedMaterials({activated ? _Activated : _Deactivated});
}

void InteractableObjectView::OnTriggerEnter(engine::Collider& other) {
    OnEnter.Invoke(other.gameObject(), ObjType, _Id);
}

void InteractableObjectView::OnCollisionEnter(const engine::Collision& collision) {
    OnEnter.Invoke(collision.gameObject, ObjType, _Id);
}

void InteractableSettings::Awake() {
    // Filled before registering, so that whoever resolves the settings finds the list ready.
    CollectObjects();
    core::RegisterSceneObject<core::GameContainer>(this);
}

void InteractableSettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

void InteractableSettings::CollectObjects() {
    InteractableObjects.clear();
    for (auto* view : gameObject()->GetComponentsInChildren<InteractableObjectView>(true))
        InteractableObjects.emplace_back(view);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::InteractableObjectView)
FOX_TYPE(fox::battle::InteractableSettings)
