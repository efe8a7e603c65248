#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/interactables/InteractableViews.h"
#include "battle/common/signals/InteractableSignals.h"
#include "core/contexts/GameContextService.h"
#include "core/signals/SignalBus.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {

class IObjController {
public:
    virtual ~IObjController() = default;
    virtual void OnObjectActivated(const InteractableObjectActivatedSignal& signal) = 0;
};

// The shooting range's button: a team's touch resets the range for that team once, until another
// button is touched.
class ShootRangeButtonController final : public IObjController {
public:
    static constexpr std::int32_t NoTeam = 999;

    ShootRangeButtonController(InteractableObjectView* view, std::shared_ptr<core::SignalBus> bus)
        : _MyObject(view), _SignalBus(std::move(bus)) {}
    void OnObjectActivated(const InteractableObjectActivatedSignal& signal) override;

    engine::Ref<InteractableObjectView> _MyObject;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::int32_t _SomeValue = NoTeam;
    std::int32_t LastTeamActivator = NoTeam;
};

// Gives each interactable object of the map its controller and turns touches into activations with
// the toucher's team.
class InteractablesGameService final : public core::GameContextService {
    FOX_CLASS(InteractablesGameService, "GamePlay.Interactables.InteractablesGameService",
              core::GameContextService)
public:
    using ControllerFactory = std::function<std::unique_ptr<IObjController>(
        InteractableObjectView*, std::shared_ptr<core::SignalBus>)>;

    InteractablesGameService();
    void Load() override;
    void Unload() override;
    // A touch of an object by `toucher`.
    void OnTouched(engine::GameObject* toucher, ObjTypes type, std::uint8_t id);

    // Set before the load where the map's object is not in the battle container (tests).
    std::shared_ptr<InteractableSettings> _InteractableSettings;
    const std::vector<std::unique_ptr<IObjController>>& Controllers() const { return _ObjControllers; }

private:
    void OnClientLoaded();

    std::vector<std::unique_ptr<IObjController>> _ObjControllers;
    std::map<ObjTypes, ControllerFactory> _ControllerMap;
    std::vector<rt::ScopedSubscription> _Touches;
};

}  // namespace fox::battle
