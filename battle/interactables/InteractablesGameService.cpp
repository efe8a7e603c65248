/*
 * Links the map's interactable objects to the controllers that react to them. Once the client has
 * loaded, the service listens to each object's touches and makes a controller where its type has a
 * factory. A touch is resolved to a team and fired as an activation signal, which the service
 * itself receives and hands to every controller, so each one also hears about the other objects.
 */
#include "battle/interactables/InteractablesGameService.h"

#include "battle/common/interactables/SceneObjectLookup.h"
#include "battle/common/utils/DataContainer.h"
#include "core/scenes/SceneSceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "shared-logic/data/TeamData.h"

namespace fox::battle {

void ShootRangeButtonController::OnObjectActivated(const InteractableObjectActivatedSignal& signal) {
    if (signal.ObjType != ObjTypes::ShootRangeButton) return;
    InteractableObjectView* view = _MyObject.get();
    if (!view) return;
    // Another range button was touched, so this one is armed again and forgets its last team. If
    // team 0 touches button 1 and then button 2, it can use button 1 again.
    if (signal.ObjID != view->Id()) {
        view->SetState(true);
        LastTeamActivator = _SomeValue;
        return;
    }
    // Repeated touches by the same team do nothing, while a different team still triggers a reset.
    if (signal.TeamIndex == LastTeamActivator) return;
    LastTeamActivator = signal.TeamIndex;
    if (_SignalBus) _SignalBus->FireSignal(ResetRangeSignal{view->Id(), signal.TeamIndex});
    view->SetState(false);
}

InteractablesGameService::InteractablesGameService() {
    _ControllerMap[ObjTypes::ShootRangeButton] = [](InteractableObjectView* view,
                                                    std::shared_ptr<core::SignalBus> bus) {
        return std::make_unique<ShootRangeButtonController>(view, std::move(bus));
    };
}

void InteractablesGameService::Load() {
    if (!_InteractableSettings) _InteractableSettings = FromBattle<InteractableSettings>();
    // Without settings there are no objects to serve, so nothing is subscribed.
    if (!_InteractableSettings) return;
    _SignalBus->Subscribe<matchnet::protocol::ClientLoadedSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ClientLoadedSignal>&) { OnClientLoaded(); }, this);
    _SignalBus->Subscribe<InteractableObjectActivatedSignal>(
        [this](const InteractableObjectActivatedSignal& signal) {
            for (const auto& controller : _ObjControllers) controller->OnObjectActivated(signal);
        },
        this);
}

void InteractablesGameService::Unload() {
    // Dropping the scoped subscriptions stops the objects' touch callbacks into this service.
    _Touches.clear();
}

void InteractablesGameService::OnClientLoaded() {
    for (const auto& ref : _InteractableSettings->InteractableObjects) {
        InteractableObjectView* view = ref.get();
        if (!view) continue;
        _Touches.push_back(
            view->OnEnter.Subscribe([this](engine::GameObject* toucher, ObjTypes type, std::uint8_t id) {
                OnTouched(toucher, type, id);
            }));
        // An object whose type has no factory still fires activations, but gets no controller.
        auto factory = _ControllerMap.find(view->ObjType);
        if (factory != _ControllerMap.end()) _ObjControllers.push_back(factory->second(view, _SignalBus));
    }
}

void InteractablesGameService::OnTouched(engine::GameObject* toucher, ObjTypes type, std::uint8_t id) {
    std::shared_ptr<shared::protocol::TeamData> team;
    // The touched collider may sit deep in a unit, so the search climbs until a container yields
    // team data. A null toucher or a climb without a team fires nothing.
    for (engine::Transform* t = toucher ? toucher->transform() : nullptr; t && !team; t = t->parent())
        if (auto* container = t->gameObject()->GetComponent<DataContainer>())
            team = container->GetData<shared::protocol::TeamData>();
    if (!team) return;
    _SignalBus->FireSignal(InteractableObjectActivatedSignal{type, id, team->Index});
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::InteractablesGameService)
